#ifndef PRINTTARGET_H
#define PRINTTARGET_H

#include "PrinterSeam.h"

#include <QByteArray>
#include <QString>
#include <QThreadPool>
#include <future>
#include <memory>

class QPrinter;

// Where the jobs of one print go, settled once when the print starts: the
// PDF file of a printer that writes one, or a queue of the spooler by its
// name. Each finished job is handed over here, in the order of the print,
// on a thread of the target's own, so that the print goes on drawing while
// the spooler takes a job; a job counts as printed only when the spooler
// accepted it (gave it a job id) or its file was written whole.
class PrintTarget
{
public:
    // The printer's own file when it writes PDF to a file; otherwise the
    // queue of that name, resolved once.
    PrintTarget(const QPrinter &printer, const QString &queueName);

    bool writesFile() const { return !m_file.isEmpty(); }
    // False for a queue the spooler does not list: nothing may go to it.
    bool isAvailable() const { return writesFile() || m_queue; }
    // The queue's name, or the file's path.
    QString printerName() const;
    // Hands over the next job once the jobs handed over before it are: the
    // first writes the printer's file, the n-th after it
    // "<name>-<n + 1>.<suffix>" beside it, so that a batch keeps every page.
    // The answer: whether it counts as printed. Once one does not, the jobs
    // after it are not handed over and do not count.
    std::future<bool> submit(const QByteArray &document);
    // Why the first job that did not count was refused, in the spooler's
    // words; empty when it gave none. Read once that job's answer came.
    QString refusalReason() const { return m_refusalReason; }

private:
    QString jobFileName() const;
    bool handOver(const QString &file, const QByteArray &document);

    QString m_file;
    QString m_queueName;
    std::unique_ptr<PrinterSeam::Queue> m_queue;
    QString m_title;
    int m_copies = 1;
    QString m_media;
    int m_jobs = 0;
    bool m_refused = false;
    QString m_refusalReason;
    // Last, so that it is gone, its jobs done, before what they use.
    QThreadPool m_thread;
};

#endif // PRINTTARGET_H
