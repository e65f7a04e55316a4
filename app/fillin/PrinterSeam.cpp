#include "PrinterSeam.h"

#include <QFile>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace {
PrinterSeam::Override *installed = nullptr;

// Stands for a queue the spooler does not list. A QPrinter made for such a
// name would print on the default queue instead, so this one offers no
// engine to a painter: no job can begin on it. Only a print preview, which
// gives the printer an engine of its own, still draws on it.
class UnknownQueuePrinter : public QPrinter
{
public:
    UnknownQueuePrinter() : QPrinter(QPrinter::HighResolution)
    {
        setOutputFormat(QPrinter::PdfFormat);
    }

    QPaintEngine *paintEngine() const override
    {
        QPaintEngine *engine = QPrinter::paintEngine();
        return engine && engine->type() == QPaintEngine::Picture ? engine : nullptr;
    }
};

bool succeeded(ipp_status_t status)
{
    return status < IPP_STATUS_REDIRECTION_OTHER_SITE;
}

// A queue of the spooler through its own interface, over the connection it
// keeps for this thread. The queue and what it supports are asked for once;
// each job is created with its copy count and paper, its document sent whole
// (its pages are not scaled to another paper), and counted only once the
// spooler took it.
class SystemQueue : public PrinterSeam::Queue
{
public:
    SystemQueue(cups_dest_t *dest, cups_dinfo_t *info) : m_dest(dest), m_info(info) {}
    ~SystemQueue() override
    {
        cupsFreeDestInfo(m_info);
        cupsFreeDests(1, m_dest);
    }
    SystemQueue(const SystemQueue &) = delete;
    SystemQueue &operator=(const SystemQueue &) = delete;

    int submitJob(const PrinterSeam::SpoolJob &job) override
    {
        const QByteArray title = job.title.toUtf8();
        const QByteArray copies = QByteArray::number(qMax(1, job.copies));
        const QByteArray media = job.media.toUtf8();
        cups_option_t *options = nullptr;
        int optionCount = cupsAddOption("copies", copies.constData(), 0, &options);
        if (!media.isEmpty())
            optionCount = cupsAddOption("media", media.constData(), optionCount, &options);
        int id = 0;
        const ipp_status_t created = cupsCreateDestJob(CUPS_HTTP_DEFAULT, m_dest, m_info, &id,
                                                       title.constData(), optionCount, options);
        cupsFreeOptions(optionCount, options);
        if (!succeeded(created) || id <= 0)
            return 0;
        bool sent = cupsStartDestDocument(CUPS_HTTP_DEFAULT, m_dest, m_info, id, title.constData(),
                                          CUPS_FORMAT_PDF, 0, nullptr, 1) == HTTP_STATUS_CONTINUE &&
                    cupsWriteRequestData(CUPS_HTTP_DEFAULT, job.pdf.constData(),
                                         size_t(job.pdf.size())) == HTTP_STATUS_CONTINUE;
        // The document is finished also when its data did not all go
        // through, so that the connection is ready for the next request.
        sent = succeeded(cupsFinishDestDocument(CUPS_HTTP_DEFAULT, m_dest, m_info)) && sent;
        if (sent)
            return id;
        cupsCancelDestJob(CUPS_HTTP_DEFAULT, m_dest, id);
        return 0;
    }

private:
    cups_dest_t *m_dest;
    cups_dinfo_t *m_info;
};

// The jobs of a print through an override's queue.
class OverrideQueue : public PrinterSeam::Queue
{
public:
    explicit OverrideQueue(PrinterSeam::Override *override) : m_override(override) {}
    int submitJob(const PrinterSeam::SpoolJob &job) override { return m_override->submitJob(job); }

private:
    PrinterSeam::Override *m_override;
};
} // namespace

QStringList PrinterSeam::availablePrinterNames()
{
    if (installed)
        return installed->printerNames();
    return QPrinterInfo::availablePrinterNames();
}

QPrinter *PrinterSeam::createPrinter(const QString &printerName)
{
    if (installed)
        return installed->createPrinter(printerName);
    if (!availablePrinterNames().contains(printerName))
        return new UnknownQueuePrinter;
    return new QPrinter(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution);
}

std::unique_ptr<PrinterSeam::Queue> PrinterSeam::openQueue(const QString &printerName)
{
    if (installed) {
        if (!installed->printerNames().contains(printerName))
            return nullptr;
        return std::make_unique<OverrideQueue>(installed);
    }
    // An empty name would give the default queue; "name/instance" is an
    // instance of the queue "name".
    if (printerName.isEmpty())
        return nullptr;
    const QByteArray name = printerName.section(QLatin1Char('/'), 0, 0).toUtf8();
    const QByteArray instance = printerName.section(QLatin1Char('/'), 1).toUtf8();
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                         instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        return nullptr;
    cups_dinfo_t *info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    if (!info) {
        cupsFreeDests(1, dest);
        return nullptr;
    }
    return std::make_unique<SystemQueue>(dest, info);
}

void PrinterSeam::setOverride(Override *override)
{
    installed = override;
}

bool PrinterSeam::writeWhole(const QString &fileName, const QByteArray &data)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(data) == data.size();
    file.close();
    return written && file.error() == QFileDevice::NoError &&
           QFileInfo(fileName).size() == data.size();
}
