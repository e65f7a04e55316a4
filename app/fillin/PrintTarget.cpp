#include "PrintTarget.h"

#include "PrinterSeam.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>

PrintTarget::PrintTarget(const QPrinter &printer, const QString &queueName)
    : m_title(printer.docName()), m_copies(printer.copyCount())
{
    // One thread, kept for the whole print: the jobs reach the spooler in
    // the order they were handed over, over one connection.
    m_thread.setMaxThreadCount(1);
    m_thread.setExpiryTimeout(-1);
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        m_file = printer.outputFileName();
        return;
    }
    m_queueName = queueName;
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    m_media = QStringLiteral("Custom.%1x%2mm").arg(paper.width()).arg(paper.height());
    m_queue = PrinterSeam::openQueue(queueName);
}

QString PrintTarget::printerName() const
{
    return writesFile() ? m_file : m_queueName;
}

std::future<bool> PrintTarget::submit(const QByteArray &document)
{
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> result = answer->get_future();
    const QString file = jobFileName();
    ++m_jobs;
    m_thread.start([this, answer, file, document] {
        // Only this thread reads and sets the flag, in job order.
        m_refused = m_refused || !handOver(file, document);
        answer->set_value(!m_refused);
    });
    return result;
}

bool PrintTarget::handOver(const QString &file, const QByteArray &document)
{
    if (document.isEmpty() || !isAvailable())
        return false;
    if (writesFile())
        return PrinterSeam::writeWhole(file, document);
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
