#ifndef PRINTERSEAM_H
#define PRINTERSEAM_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

// The one way the fill-in area, the preview and the print-solution wizard
// reach printers: the queues the spooler lists, a high-resolution QPrinter
// for one of them and the hand-over of a finished job to a queue. Without an
// override these are the system's queues on the spooler; a test installs one
// (the test support's PdfPrinterOverride) so that every job writes a PDF file.
namespace PrinterSeam {
// Writes data as the whole of the file; false unless every byte is on disk
// at close. A disk that fills up cuts a file short without a write error
// showing before the file is closed, so the size on disk is what counts.
bool writeWhole(const QString &fileName, const QByteArray &data);

// One job as the spooler takes it: a finished PDF document of one page.
struct SpoolJob
{
    QString printerName;
    QString title;
    int copies = 1;
    // The paper, as the spooler names it ("Custom.200x100mm").
    QString media;
    QByteArray pdf;
};

QStringList availablePrinterNames();
// A new printer for the queue of that name, in high-resolution mode; the
// caller owns it. An unknown name gives a printer on which no job can begin.
QPrinter *createPrinter(const QString &printerName);
// A queue and its settings, resolved once for all the jobs of one print, so
// that a job asks the spooler nothing but to take it.
class Queue
{
public:
    virtual ~Queue() = default;
    // Hands the job over: the job id the spooler accepted it under, or 0
    // when it refused it.
    virtual int submitJob(const SpoolJob &job) = 0;
    // The spooler's own words for the last job it refused ("Too many active
    // jobs."); empty when it gave none.
    virtual QString refusalReason() const { return QString(); }
};
// Null when the spooler does not list a queue of that name.
std::unique_ptr<Queue> openQueue(const QString &printerName);

// Stands in for the system's queues while installed.
class Override
{
public:
    virtual ~Override() = default;
    virtual QStringList printerNames() const = 0;
    virtual QPrinter *createPrinter(const QString &printerName) = 0;
    virtual int submitJob(const SpoolJob &job) = 0;
};
// Installs the override for every printer from now on; null removes it.
void setOverride(Override *override);

} // namespace PrinterSeam

#endif // PRINTERSEAM_H
