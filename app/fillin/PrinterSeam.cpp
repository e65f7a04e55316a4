#include "PrinterSeam.h"

#include <QFileInfo>
#include <QPaintEngine>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
PdfPrinterOverride *installedOverride = nullptr;

// A PDF printer that picks a fresh file before each job begins. QPainter::begin
// asks the device for its engine, and the file name may change only while no
// job is running. A printer name that matches an installed queue makes
// QPrinter switch to that queue's engine, so before a job the printer goes
// back to PDF and only then hands out its engine: the engine it held before
// may be gone by then. The job list is shared so that the printer may outlive
// the override that made it.
class JobFilePrinter : public QPrinter
{
public:
    explicit JobFilePrinter(std::shared_ptr<PdfPrinterOverride::Jobs> jobs)
        : QPrinter(QPrinter::HighResolution), m_jobs(std::move(jobs))
    {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(m_jobs->outputFile);
    }

    QPaintEngine *paintEngine() const override
    {
        QPaintEngine *engine = QPrinter::paintEngine();
        if (engine && engine->isActive())
            return engine;
        auto *self = const_cast<JobFilePrinter *>(this);
        if (outputFormat() != QPrinter::PdfFormat)
            self->setOutputFormat(QPrinter::PdfFormat);
        const QString file = m_jobs->nextFile();
        if (m_jobs->files.isEmpty() || m_jobs->files.constLast() != file)
            m_jobs->files << file;
        self->setOutputFileName(file);
        return QPrinter::paintEngine();
    }

private:
    std::shared_ptr<PdfPrinterOverride::Jobs> m_jobs;
};
} // namespace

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
    auto *printer = new JobFilePrinter(installedOverride->m_jobs);
    printer->setResolution(installedOverride->resolution());
    return printer;
}

QPrinter *PrinterSeam::createJobPrinter(const QString &printerName)
{
    if (!installedOverride)
        return createPrinter(printerName);
    auto *printer = new QPrinter(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(installedOverride->resolution());
    printer->setOutputFileName(installedOverride->m_jobs->claimNextFile());
    return printer;
}

bool PrinterSeam::jobsRunTogether()
{
    return !installedOverride || installedOverride->m_jobs->keepEveryJob;
}

QString PdfPrinterOverride::Jobs::claimNextFile()
{
    const QString file = nextFile();
    // As for a printer that picks its file when a job begins: a file named
    // again right after itself is one entry.
    if (files.isEmpty() || files.constLast() != file)
        files << file;
    if (file != outputFile)
        ++nextNumber;
    else
        claimedOutputFile = true;
    return file;
}

QString PdfPrinterOverride::Jobs::nextFile()
{
    if (!keepEveryJob || (!claimedOutputFile && !QFileInfo::exists(outputFile)))
        return outputFile;
    const QFileInfo info(outputFile);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    for (;; ++nextNumber) {
        const QString file = QStringLiteral("%1-%2.pdf").arg(base).arg(nextNumber);
        if (!QFileInfo::exists(file))
            return file;
    }
}

PdfPrinterOverride::PdfPrinterOverride(const QStringList &printerNames, const QString &outputFile,
                                       int resolution)
    : m_printerNames(printerNames), m_outputFile(outputFile), m_resolution(resolution),
      m_jobs(std::make_shared<Jobs>(Jobs{outputFile, {}, false, 2, false}))
{
    installedOverride = this;
}

PdfPrinterOverride::~PdfPrinterOverride()
{
    if (installedOverride == this)
        installedOverride = nullptr;
}

QStringList PdfPrinterOverride::outputFiles() const
{
    QStringList written;
    for (const QString &file : m_jobs->files) {
        if (QFileInfo::exists(file))
            written << file;
    }
    return written;
}
