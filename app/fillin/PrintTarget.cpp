/*
 * Decides once, at construction, whether a print's jobs become PDF files or go to a spooler queue,
 * then hands each job over through PrinterSeam; the job count gives each job a file name of its
 * own.
 */
#include "PrintTarget.h"

#include "PrinterSeam.h"

#include <QFileInfo>
#include <QPrinter>

PrintTarget::PrintTarget(const QPrinter &printer, const QString &queueName)
    : m_title(printer.docName()), m_copies(printer.copyCount())
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        m_file = printer.outputFileName();
        return;
    }
    m_queueName = queueName;
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    m_media = QStringLiteral("Custom.%1x%2mm").arg(paper.width()).arg(paper.height());
    m_queue = PrinterSeam::openQueue(queueName);
}

PrintTarget::~PrintTarget() = default;

QString PrintTarget::printerName() const
{
    return writesFile() ? m_file : m_queueName;
}

bool PrintTarget::handOver(const QByteArray &document)
{
    // Named before the count rises: with the file "out.pdf" the first job writes "out.pdf" and the
    // second "out-2.pdf"; a refused or empty job still uses up its name.
    const QString file = jobFileName();
    ++m_jobs;
    m_refusalReason.clear();
    if (document.isEmpty() || !isAvailable())
        return false;
    if (writesFile())
        return PrinterSeam::writeWhole(file, document);
    // Only a positive job id counts as accepted; otherwise the queue's reason is kept.
    if (m_queue->submitJob({m_queueName, m_title, m_copies, m_media, document}) > 0)
        return true;
    m_refusalReason = m_queue->refusalReason();
    return false;
}

QString PrintTarget::jobFileName() const
{
    if (!writesFile() || m_jobs == 0)
        return m_file;
    const QFileInfo info(m_file);
    QString name = info.path() + QLatin1Char('/') + info.completeBaseName() +
                   QStringLiteral("-%1").arg(m_jobs + 1);
    if (!info.suffix().isEmpty())
        name += QLatin1Char('.') + info.suffix();
    return name;
}
