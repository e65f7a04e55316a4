#ifndef PRINTERSEAM_H
#define PRINTERSEAM_H

#include <QString>
#include <QStringList>

class QPrinter;

// The one way the fill-in area, the preview and the print-solution wizard
// reach printers: the installed queues and a high-resolution QPrinter for one
// of them. Without an override these are the system's print queues; a test
// installs a PdfPrinterOverride so that every printer writes a PDF file.
namespace PrinterSeam {
QStringList availablePrinterNames();
// A new printer for the queue of that name, in high-resolution mode; the
// caller owns it. An unknown name gives a printer on which no job can begin.
QPrinter *createPrinter(const QString &printerName);
} // namespace PrinterSeam

// Test side (RAII): while alive the printer list is the given names and every
// printer made through the seam writes a PDF at the given resolution to the
// output file.
class PdfPrinterOverride
{
public:
    PdfPrinterOverride(const QStringList &printerNames, const QString &outputFile,
                       int resolution = 600);
    ~PdfPrinterOverride();
    PdfPrinterOverride(const PdfPrinterOverride &) = delete;
    PdfPrinterOverride &operator=(const PdfPrinterOverride &) = delete;

    QStringList printerNames() const { return m_printerNames; }
    QString outputFile() const { return m_outputFile; }
    int resolution() const { return m_resolution; }

private:
    QStringList m_printerNames;
    QString m_outputFile;
    int m_resolution;
};

#endif // PRINTERSEAM_H
