#ifndef PRINTTARGET_H
#define PRINTTARGET_H

#include "PrinterSeam.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QPrinter;

// Where the jobs of one print go, settled once when the print starts: the
// PDF file of a printer that writes one, or a queue of the spooler by its
// name. A job counts as printed only when the spooler accepted it (gave it a
// job id) or its file was written whole. The jobs are handed over one at a
// time, in the order of the print, from one thread at a time.
class PrintTarget
{
public:
    // The printer's own file when it writes PDF to a file; otherwise the
    // queue of that name, resolved once.
    PrintTarget(const QPrinter &printer, const QString &queueName);
    ~PrintTarget();
    PrintTarget(const PrintTarget &) = delete;
    PrintTarget &operator=(const PrintTarget &) = delete;

    bool writesFile() const { return !m_file.isEmpty(); }
    // False for a queue the spooler does not list: nothing may go to it.
    bool isAvailable() const { return writesFile() || m_queue; }
    // The queue's name, or the file's path.
    QString printerName() const;
    // Hands over the next job and waits for the answer (a spooler that does
    // not answer within its time is a refusal): whether it counts as printed.
    // The first job writes the printer's file, the n-th after it
    // "<name>-<n + 1>.<suffix>" beside it, so that a batch keeps every page.
    bool handOver(const QByteArray &document);
    // Why the last job that did not count was refused, in the spooler's
    // words; empty when it gave none.
    QString refusalReason() const { return m_refusalReason; }

private:
    QString jobFileName() const;

    QString m_file;
    QString m_queueName;
    std::unique_ptr<PrinterSeam::Queue> m_queue;
    QString m_title;
    int m_copies = 1;
    QString m_media;
    int m_jobs = 0;
    QString m_refusalReason;
};

#endif // PRINTTARGET_H
