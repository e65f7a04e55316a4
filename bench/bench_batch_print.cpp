// Prints 1,000 batch rows of an A4 ticket with 40 edit objects and a Code 39
// barcode (a serial number per row) through the fill-in area's batch print at
// 600 dpi, each printed row stored as a print record as the program does.
// Every row is its own job. Two modes:
//   bench_batch_print          jobs go to the printer seam's PDF queue, each
//                              written to its own file; the first and the last
//                              page are checked to hold their rows' values
//   bench_batch_print QUEUE    jobs go to that queue of the machine's spooler;
//                              the queue is held while the batch is submitted,
//                              so that the spooler's own conversion is not
//                              measured, and its jobs are cancelled afterwards
// Beside the batch, the same run measures the floor of the same shape: every
// row's page drawn and made a PDF document on 4 threads, nothing handed over
// and nothing stored. Reports the wall times, the peak memory, the jobs
// accepted and, in the seam mode, the fonts the first file embeds.

#include "BatchRows.h"
#include "Batch_Query_Report.h"
#include "BenchSupport.h"
#include "FieldKitTypes.h"
#include "FillInWidget.h"
#include "FillInWorkSpace.h"
#include "PdfPrinterOverride.h"
#include "PrintJobPool.h"
#include "PrintPageSetup.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "QueryWidget.h"
#include "RecordedPage.h"
#include "ShellGlobals.h"
#include "WorkSpace.h"
#include "canvas/WorkSpaceFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <memory>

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

bool runTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    return tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit &&
           tool.exitCode() == 0;
}

// The floor: the rows' pages drawn on this thread as the batch draws them and
// made PDF documents on 4 threads; the documents are dropped.
double floorSeconds(WorkSpace *workSpace, const QString &table)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    const PrintPageSetup setup =
        printPageSetup(workSpace->phySize(), false, currentPrintSolution, 0, 0, 600);
    applyPageSetup(&printer, setup);
    QElapsedTimer timer;
    timer.start();
    PrintJobPool pool(4, printer.pageLayout(), printer.resolution(), QStringLiteral("Slip"));
    // As in a batch: the rows are drawn on one copy of the page, read a window
    // at a time.
    workSpace->setBatchPrinting(true);
    for (int row = 0; row < rowCount; ++row) {
        auto page = std::make_shared<RecordedPage>(printer);
        QPainter painter(page.get());
        workSpace->drawBatchRow(&painter, setup.target, setup.rotated, table, row);
        painter.end();
        pool.start(std::move(page));
        while (pool.isFull() || pool.firstFinished())
            pool.takeFirst();
    }
    while (pool.pending() > 0)
        pool.takeFirst();
    const double seconds = timer.nsecsElapsed() / 1e9;
    workSpace->setBatchPrinting(false);
    return seconds;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString queue = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    WorkSpaceFixture fixture;
    if (!fixture.opened || !fixture.addSlip(ticketRows(), QSizeF(210, 297)) ||
        !BatchRows::fill(fixture.batchTable(), rowCount)) {
        BenchSupport::fail("the ticket and its batch rows could not be written");
        return 1;
    }
    const QString printerName = queue.isEmpty() ? QStringLiteral("PDF") : queue;
    currentPrintSolution = PrintSolutionParam{printerName, 0, 0};
    printSolutionNameList = QStringList{printerName};
    const QString output = fixture.dir.filePath(QStringLiteral("out.pdf"));
    std::unique_ptr<PdfPrinterOverride> printers;
    if (queue.isEmpty()) {
        printers.reset(new PdfPrinterOverride({printerName}, output, 600));
        printers->setKeepEveryJob(true);
    } else if (!runTool(QStringLiteral("cupsdisable"), {queue})) {
        BenchSupport::fail("the queue could not be held (is it there, and are we root?)");
        return 1;
    }
    PromptAnswerer answers;

    FillInWorkSpace area;
    area.setCurrentFillInWidget(area.openTicket("Bank", "Slip"));
    FillInWidget *page = area.currentFillInWidget();
    if (!page) {
        BenchSupport::fail("the ticket did not open for filling in");
        return 1;
    }
    if (!queue.isEmpty())
        area.printer()->setResolution(600);
    area.setBatchSource(fixture.batchTable(), rowCount);
    Batch_Query_Report *records = page->queryWidget()->report();
    int printed = 0;
    QObject::connect(&area, &FillInWorkSpace::ticketPrinted,
                     [&](const QString &ticket, const WIDGET_DATA &data) {
                         ++printed;
                         records->insertRecord(ticket, data);
                     });

    const double floor = floorSeconds(page->workSpace(), fixture.batchTable());
    QElapsedTimer timer;
    timer.start();
    area.printWithValues(true, false, 1, rowCount, 1, 0, 0);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!queue.isEmpty()) {
        runTool(QStringLiteral("cancel"), {QStringLiteral("-a"), queue});
        runTool(QStringLiteral("cupsenable"), {queue});
    }

    const QStringList files = printers ? printers->outputFiles() : QStringList();
    const auto holdsRow = [&](int index, int row) {
        const QString text = pdfText(files.value(index));
        return text.contains(BatchRows::valueOf(row, 0)) && text.contains(BatchRows::serialOf(row));
    };
    if (printed != rowCount || (printers && (files.size() != rowCount || !holdsRow(0, 0) ||
                                             !holdsRow(rowCount - 1, rowCount - 1)))) {
        BenchSupport::fail("the rows were not all printed with their values");
        return 1;
    }
    const QByteArray mode = queue.isEmpty() ? QByteArray("seam") : QByteArray("spooler queue");
    const auto line = [&](const char *what) {
        return QByteArray("batch print 1000 rows A4 600 dpi, ") + mode + ", " + what;
    };
    BenchSupport::report(line("wall time").constData(), seconds, "s");
    BenchSupport::report(line("4-thread floor").constData(), floor, "s");
    BenchSupport::report(line("over the floor").constData(), seconds / floor, "x");
    BenchSupport::report(line("peak memory").constData(), BenchSupport::peakMemoryMb(), "MB");
    BenchSupport::report(line("jobs accepted").constData(), printed, "jobs");
    if (printers)
        BenchSupport::report(line("fonts in a file").constData(), embeddedFonts(files.first()),
                             "fonts");
    return 0;
}
