// Prints 1,000 batch rows of an A4 ticket with 40 edit objects and a Code 39
// barcode (a serial number per row) through the fill-in area's batch print to
// a PDF printer at 600 dpi, each printed row stored as a print record as the
// program does. Every row is its own job, written to its own file. Reports the
// wall time, the peak memory, the pages written and the fonts the first file
// embeds; the first and the last page are checked to hold their rows' values.

#include "BatchRows.h"
#include "Batch_Query_Report.h"
#include "BenchSupport.h"
#include "FieldKitTypes.h"
#include "FillInWidget.h"
#include "FillInWorkSpace.h"
#include "PdfPrinterOverride.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "QueryWidget.h"
#include "ShellGlobals.h"
#include "canvas/WorkSpaceFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace {

const int rowCount = 1000;
const int editCount = 40;
const int code39 = 8;

// Four columns of ten edit objects and the serial's barcode at the foot.
QList<TicketsDetail> ticketRows()
{
    QList<TicketsDetail> rows;
    for (int i = 0; i < editCount; ++i) {
        const QRectF mm(10 + (i % 4) * 48, 15 + (i / 4) * 22, 45, 8);
        rows << WorkSpaceFixture::row(QStringLiteral("Field%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                      OBJ_EDIT, mm);
    }
    TicketsDetail serial = WorkSpaceFixture::row("Serial", OBJ_BARCODE, QRectF(10, 250, 120, 25));
    serial.setReserve3(QString::number(code39));
    serial.setReserve4("1");
    rows << serial;
    return rows;
}

QString pdfText(const QString &pdf)
{
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

// The number of fonts the file embeds, as pdffonts lists them.
int embeddedFonts(const QString &pdf)
{
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {pdf});
    fonts.waitForFinished(60000);
    return QString::fromUtf8(fonts.readAllStandardOutput()).count(QLatin1Char('\n')) - 2;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WorkSpaceFixture fixture;
    if (!fixture.opened || !fixture.addSlip(ticketRows(), QSizeF(210, 297)) ||
        !BatchRows::fill(fixture.batchTable(), rowCount)) {
        BenchSupport::fail("the ticket and its batch rows could not be written");
        return 1;
    }
    currentPrintSolution = PrintSolutionParam{QStringLiteral("PDF"), 0, 0};
    printSolutionNameList = QStringList{QStringLiteral("PDF")};
    const QString output = fixture.dir.filePath(QStringLiteral("out.pdf"));
    PdfPrinterOverride printers({QStringLiteral("PDF")}, output, 600);
    printers.setKeepEveryJob(true);
    PromptAnswerer answers;

    FillInWorkSpace area;
    area.setCurrentFillInWidget(area.openTicket("Bank", "Slip"));
    FillInWidget *page = area.currentFillInWidget();
    if (!page) {
        BenchSupport::fail("the ticket did not open for filling in");
        return 1;
    }
    area.setBatchSource(fixture.batchTable(), rowCount);
    Batch_Query_Report *records = page->queryWidget()->report();
    int printed = 0;
    QObject::connect(&area, &FillInWorkSpace::ticketPrinted,
                     [&](const QString &ticket, const WIDGET_DATA &data) {
                         ++printed;
                         records->insertRecord(ticket, data);
                     });

    QElapsedTimer timer;
    timer.start();
    area.printWithValues(true, false, 1, rowCount, 1, 0, 0);
    const double seconds = timer.nsecsElapsed() / 1e9;

    const QStringList files = printers.outputFiles();
    const int pages = files.size();
    const auto holdsRow = [&](int index, int row) {
        const QString text = pdfText(files.value(index));
        return text.contains(BatchRows::valueOf(row, 0)) && text.contains(BatchRows::serialOf(row));
    };
    if (printed != rowCount || pages != rowCount || !holdsRow(0, 0) ||
        !holdsRow(pages - 1, rowCount - 1)) {
        BenchSupport::fail("the rows were not all printed with their values");
        return 1;
    }
    BenchSupport::report("batch print 1000 rows A4 600 dpi, wall time", seconds, "s");
    BenchSupport::report("batch print 1000 rows A4 600 dpi, peak memory",
                         BenchSupport::peakMemoryMb(), "MB");
    BenchSupport::report("batch print 1000 rows A4 600 dpi, pages written", pages, "pages");
    BenchSupport::report("batch print 1000 rows A4 600 dpi, fonts in a file",
                         embeddedFonts(files.first()), "fonts");
    return 0;
}
