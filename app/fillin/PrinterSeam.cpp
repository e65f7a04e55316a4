#include "PrinterSeam.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {
PdfPrinterOverride *installedOverride = nullptr;
}

QStringList PrinterSeam::availablePrinterNames()
{
    if (installedOverride)
        return installedOverride->printerNames();
    return QPrinterInfo::availablePrinterNames();
}

QPrinter *PrinterSeam::createPrinter(const QString &printerName)
{
    if (!installedOverride)
        return new QPrinter(QPrinterInfo::printerInfo(printerName), QPrinter::HighResolution);
    auto *printer = new QPrinter(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(installedOverride->outputFile());
    printer->setResolution(installedOverride->resolution());
    return printer;
}

PdfPrinterOverride::PdfPrinterOverride(const QStringList &printerNames, const QString &outputFile,
                                       int resolution)
    : m_printerNames(printerNames), m_outputFile(outputFile), m_resolution(resolution)
{
    installedOverride = this;
}

PdfPrinterOverride::~PdfPrinterOverride()
{
    if (installedOverride == this)
        installedOverride = nullptr;
}
