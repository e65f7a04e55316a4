#ifndef PDFPRINTEROVERRIDE_H
#define PDFPRINTEROVERRIDE_H

#include "PrinterSeam.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

// While installed the printer list is the given names, every printer made
// through the printer seam writes PDF at the given resolution, and every job
// handed to a queue is written to the output file, each over the one before.
// With setKeepEveryJob(true) a job writes the output file only when it does
// not exist, otherwise the next free "<base>-2.pdf", "<base>-3.pdf"..., so a
// batch of jobs keeps every page. Jobs are numbered from 1 as a spooler's ids.
// Made, it installs itself over any other; when it goes the seam goes back to
// the newest one still alive (see DoubleStack), or to the system's queues.
class PdfPrinterOverride : public PrinterSeam::Override
{
public:
    PdfPrinterOverride(const QStringList &printerNames, const QString &outputFile,
                       int resolution = 600);
    ~PdfPrinterOverride() override;
    PdfPrinterOverride(const PdfPrinterOverride &) = delete;
    PdfPrinterOverride &operator=(const PdfPrinterOverride &) = delete;

    QStringList printerNames() const override { return m_printerNames; }
    QPrinter *createPrinter(const QString &printerName) override;
    int submitJob(const PrinterSeam::SpoolJob &job) override;

    QString outputFile() const { return m_outputFile; }
    int resolution() const { return m_resolution; }
    void setKeepEveryJob(bool keep) { m_jobs->keepEveryJob = keep; }
    // The queue refuses the jobs from the given one on (counted from 1, as
    // every job handed over); 0 accepts every job. Jobs are handed over on a
    // thread of the print's own, so this and submitted() may be called while
    // a print runs.
    void refuseJobsFrom(int job) { m_refuseFrom = job; }
    // The files written by printers and jobs of this override, in job order.
    QStringList outputFiles() const;

    // A job the queue accepted.
    struct Submission
    {
        int id;
        QString printerName;
        QString title;
        int copies;
        QString file;
    };
    QList<Submission> submissions() const { return m_submissions; }
    // Every job handed over, the refused ones included.
    int submitted() const { return m_submitted.load(); }

    struct Jobs
    {
        QString outputFile;
        QStringList files;
        bool keepEveryJob = false;
        // The first number not yet tried, so a long batch does not test every
        // earlier file before each job.
        int nextNumber = 2;
        QString nextFile();
    };

private:
    QStringList m_printerNames;
    QString m_outputFile;
    int m_resolution;
    std::atomic<int> m_refuseFrom{0};
    std::atomic<int> m_submitted{0};
    QList<Submission> m_submissions;
    std::shared_ptr<Jobs> m_jobs;
};

#endif // PDFPRINTEROVERRIDE_H
