#ifndef PRINTERSEAM_H
#define PRINTERSEAM_H

#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

// The one way the fill-in area, the preview and the print-solution wizard
// reach printers: the installed queues and a high-resolution QPrinter for one
// of them. Without an override these are the system's print queues; a test
// installs a PdfPrinterOverride so that every printer writes a PDF file.
namespace PrinterSeam {
QStringList availablePrinterNames();
// A new printer for the queue of that name, in high-resolution mode; the
// caller owns it. An unknown name gives a printer on which no job can begin.
QPrinter *createPrinter(const QString &printerName);
// A printer for one job of a print whose jobs finish on other threads, made
// on the GUI thread in job order: the caller gives it the print's settings.
// With an override its file is chosen now, so the files keep the job order.
QPrinter *createJobPrinter(const QString &printerName);
// False while an override writes every job over the one file before it:
// those jobs must run one after another.
bool jobsRunTogether();
} // namespace PrinterSeam

// Test side (RAII): while alive the printer list is the given names and every
// printer made through the seam writes PDF at the given resolution to the
// output file, each job over the one before. With setKeepEveryJob(true) a job
// writes the output file only when it does not exist, otherwise the next free
// "<base>-2.pdf", "<base>-3.pdf"..., so a batch of jobs keeps every page.
class PdfPrinterOverride
{
public:
    PdfPrinterOverride(const QStringList &printerNames, const QString &outputFile,
                       int resolution = 600);
    ~PdfPrinterOverride();
    PdfPrinterOverride(const PdfPrinterOverride &) = delete;
    PdfPrinterOverride &operator=(const PdfPrinterOverride &) = delete;

    QStringList printerNames() const { return m_printerNames; }
    QString outputFile() const { return m_outputFile; }
    int resolution() const { return m_resolution; }
    void setKeepEveryJob(bool keep) { m_jobs->keepEveryJob = keep; }
    // The files written by jobs of this override's printers, in job order.
    QStringList outputFiles() const;

    struct Jobs
    {
        QString outputFile;
        QStringList files;
        bool keepEveryJob = false;
        // The first number not yet tried, so a long batch does not test every
        // earlier file before each job.
        int nextNumber = 2;
        // The output file went to a job that may not have written it yet.
        bool claimedOutputFile = false;
        QString nextFile();
        // The same for a job whose file is written later, on another thread:
        // the file is kept from the jobs chosen after it.
        QString claimNextFile();
    };

private:
    friend QPrinter *PrinterSeam::createPrinter(const QString &printerName);
    friend QPrinter *PrinterSeam::createJobPrinter(const QString &printerName);
    friend bool PrinterSeam::jobsRunTogether();

    QStringList m_printerNames;
    QString m_outputFile;
    int m_resolution;
    std::shared_ptr<Jobs> m_jobs;
};

#endif // PRINTERSEAM_H
