#include "PrinterSeam.h"

#include "SystemQueue.h"

#include <QFile>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPrinter>
#include <QPrinterInfo>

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
    return SystemQueue::open(printerName);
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
