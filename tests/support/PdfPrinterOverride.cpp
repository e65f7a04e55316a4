#include "PdfPrinterOverride.h"

#include "DoubleStack.h"

#include <QFile>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPrinter>

namespace {

// A PDF printer that picks a fresh file before each job painted on it begins.
// QPainter::begin asks the device for its engine, and the file name may
// change only while no job is running. A printer name that matches an
// installed queue makes QPrinter switch to that queue's engine, so before a
// job the printer goes back to PDF and only then hands out its engine: the
// engine it held before may be gone by then. The job list is shared so that
// the printer may outlive the override that made it. Until a job is painted
// on it the printer names no file, so the fill-in area hands its jobs to the
// override's queue.
class JobFilePrinter : public QPrinter
{
public:
    explicit JobFilePrinter(std::shared_ptr<PdfPrinterOverride::Jobs> jobs)
        : QPrinter(QPrinter::HighResolution), m_jobs(std::move(jobs))
    {
        setOutputFormat(QPrinter::PdfFormat);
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

PdfPrinterOverride::PdfPrinterOverride(const QStringList &printerNames, const QString &outputFile,
                                       int resolution)
    : m_printerNames(printerNames), m_outputFile(outputFile), m_resolution(resolution),
      m_jobs(std::make_shared<Jobs>(Jobs{outputFile, {}, false, 2}))
{
    DoubleStack<PdfPrinterOverride>::push(this);
    PrinterSeam::setOverride(this);
}

PdfPrinterOverride::~PdfPrinterOverride()
{
    PrinterSeam::setOverride(DoubleStack<PdfPrinterOverride>::remove(this));
}

QPrinter *PdfPrinterOverride::createPrinter(const QString &)
{
    auto *printer = new JobFilePrinter(m_jobs);
    printer->setResolution(m_resolution);
    return printer;
}

int PdfPrinterOverride::submitJob(const PrinterSeam::SpoolJob &job)
{
    const int number = ++m_submitted;
    const int refuseFrom = m_refuseFrom;
    if (!m_printerNames.contains(job.printerName) || (refuseFrom > 0 && number >= refuseFrom))
        return 0;
    const QString file = m_jobs->nextFile();
    if (m_jobs->files.isEmpty() || m_jobs->files.constLast() != file)
        m_jobs->files << file;
    if (!PrinterSeam::writeWhole(file, job.pdf))
        return 0;
    m_submissions.append({number, job.printerName, job.title, job.copies, file});
    return number;
}

QString PdfPrinterOverride::Jobs::nextFile()
{
    if (!keepEveryJob || !QFileInfo::exists(outputFile))
        return outputFile;
    const QFileInfo info(outputFile);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    for (;; ++nextNumber) {
        const QString file = QStringLiteral("%1-%2.pdf").arg(base).arg(nextNumber);
        if (!QFileInfo::exists(file))
            return file;
    }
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
