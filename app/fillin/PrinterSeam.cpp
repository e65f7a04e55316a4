#include "PrinterSeam.h"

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

// One job through the spooler's own interface, over the connection it keeps
// for this thread: created with its copy count and paper, the document sent
// whole (its pages are not scaled to another paper), and
// counted only once the spooler took it.
int submitToSpooler(const PrinterSeam::SpoolJob &job)
{
    const QByteArray name = job.printerName.toUtf8();
    const QByteArray title = job.title.toUtf8();
    const QByteArray copies = QByteArray::number(qMax(1, job.copies));
    const QByteArray media = job.media.toUtf8();
    cups_option_t *options = nullptr;
    int optionCount = cupsAddOption("copies", copies.constData(), 0, &options);
    if (!media.isEmpty())
        optionCount = cupsAddOption("media", media.constData(), optionCount, &options);
    const int id =
        cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), title.constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (id <= 0)
        return 0;
    bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), id, title.constData(),
                                  CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE &&
                cupsWriteRequestData(CUPS_HTTP_DEFAULT, job.pdf.constData(),
                                     size_t(job.pdf.size())) == HTTP_STATUS_CONTINUE;
    // The document is finished also when its data did not all go through, so
    // that the connection is ready for the next request.
    sent = succeeded(cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData())) && sent;
    if (sent)
        return id;
    cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), id, 0);
    return 0;
}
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

int PrinterSeam::submitJob(const SpoolJob &job)
{
    if (installed)
        return installed->submitJob(job);
    if (job.printerName.isEmpty() || job.pdf.isEmpty())
        return 0;
    return submitToSpooler(job);
}

void PrinterSeam::setOverride(Override *override)
{
    installed = override;
}
