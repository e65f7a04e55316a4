// Prints 1,000 batch rows of an A4 ticket with 40 edit objects and a Code 39
// barcode (a serial number per row) through the fill-in area's batch print at
// 600 dpi; the print stores each printed row's record as the program does.
// Every row is its own job. Two modes:
//   bench_batch_print          jobs go to the printer seam's PDF queue, each
//                              written to its own file; the first and the last
//                              page are checked to hold their rows' values
//   bench_batch_print spooler  jobs go to a queue of a print scheduler of the
//                              benchmark's own (the system's scheduler program
//                              on a configuration of its own, so the machine's
//                              spooler and its job limit stay as they are);
//                              the queue holds its jobs, so that the
//                              spooler's own conversion is not measured
// Beside the batch, the same run measures the floor of the same shape: every
// row's page drawn and made a PDF document on 4 threads, and its print record
// committed on its own, nothing handed over. Reports the wall times, the peak
// memory, the jobs accepted and, in the seam mode, the fonts the first file
// embeds.

#include "BatchRowWindow.h"
#include "BatchRows.h"
#include "BatchSlip.h"
#include "BenchSupport.h"
#include "FillInWidget.h"
#include "FillInWorkSpace.h"
#include "PdfPrinterOverride.h"
#include "PrintJobPool.h"
#include "PrintPage.h"
#include "PrintPageSetup.h"
#include "PromptAnswerer.h"
#include "RecordedPage.h"
#include "ShellGlobals.h"
#include "TestScheduler.h"
#include "WorkSpace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <memory>

namespace {

const int rowCount = 1000;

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

// One record's statement, prepared once: the bare insert of its values.
bool prepareRecord(QSqlQuery &insert, const QString &table, const WIDGET_DATA &values)
{
    QStringList columns, marks;
    for (const WidgetDataItem &item : values) {
        columns << quotedName(item.detail.widgetName());
        marks << QStringLiteral("?");
    }
    return insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(quotedName(table), columns.join(','), marks.join(',')));
}

bool commitRecord(QSqlQuery &insert, const WIDGET_DATA &values)
{
    QSqlDatabase db = mainDatabase();
    if (!db.transaction())
        return false;
    for (int i = 0; i < values.size(); ++i)
        insert.bindValue(i, values.at(i).value);
    if (insert.exec() && db.commit())
        return true;
    db.rollback();
    return false;
}

// The floor: the rows' pages drawn on this thread on one copy of the page,
// read a window at a time, as the batch draws them, made PDF documents on 4
// threads and dropped; each row's record committed on its own here. Its
// records are taken away again afterwards.
double floorSeconds(WorkSpace *workSpace, const QString &table, const QString &records)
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
    const std::unique_ptr<PrintPage> copy = workSpace->makePrintPage();
    BatchRowWindow rows(table, copy->columnIds());
    QSqlQuery insert(mainDatabase());
    for (int row = 0; row < rowCount; ++row) {
        QStringList cells;
        if (!rows.values(row, &cells))
            return -1;
        copy->loadRow(cells);
        auto page = std::make_shared<RecordedPage>(printer);
        QPainter painter(page.get());
        copy->render(&painter, setup.target, setup.rotated);
        painter.end();
        pool.start(std::move(page));
        const WIDGET_DATA values = copy->widgetData();
        if ((row == 0 && !prepareRecord(insert, records, values)) || !commitRecord(insert, values))
            return -1;
        while (pool.isFull() || pool.firstFinished())
            pool.takeFirst();
    }
    while (pool.pending() > 0)
        pool.takeFirst();
    const double seconds = timer.nsecsElapsed() / 1e9;
    QSqlQuery(mainDatabase()).exec(QStringLiteral("DELETE FROM ") + quotedName(records));
    return seconds;
}

// The values of the first data column of the records, in order.
QStringList recordedFirstValues(const QString &records)
{
    QSqlQuery query(mainDatabase());
    query.exec(QStringLiteral("SELECT Field01 FROM %1 ORDER BY id").arg(quotedName(records)));
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool spooler = argc > 1 && qstrcmp(argv[1], "spooler") == 0;
    std::unique_ptr<TestScheduler> scheduler;
    if (spooler) {
        // Before anything in this process asks a spooler.
        scheduler.reset(new TestScheduler);
        if (!scheduler->isRunning() || !scheduler->addQueue(QStringLiteral("Bench"))) {
            BenchSupport::fail(
                qPrintable(QStringLiteral("no scheduler of its own: ") + scheduler->errorText()));
            return 1;
        }
        scheduler->serveThisProcess();
    }
    WorkSpaceFixture fixture;
    if (!fixture.opened || !fixture.addSlip(BatchSlip::rows(), QSizeF(210, 297)) ||
        !BatchRows::fill(fixture.batchTable(), rowCount)) {
        BenchSupport::fail("the ticket and its batch rows could not be written");
        return 1;
    }
    const QString printerName = spooler ? QStringLiteral("Bench") : QStringLiteral("PDF");
    currentPrintSolution = PrintSolutionParam{printerName, 0, 0};
    printSolutionNameList = QStringList{printerName};
    const QString output = fixture.dir.filePath(QStringLiteral("out.pdf"));
    std::unique_ptr<PdfPrinterOverride> printers;
    if (!spooler) {
        printers.reset(new PdfPrinterOverride({printerName}, output, 600));
        printers->setKeepEveryJob(true);
    }
    PromptAnswerer answers;

    FillInWorkSpace area;
    area.setCurrentFillInWidget(area.openTicket("Bank", "Slip"));
    FillInWidget *page = area.currentFillInWidget();
    if (!page) {
        BenchSupport::fail("the ticket did not open for filling in");
        return 1;
    }
    if (spooler)
        area.printer()->setResolution(600);
    area.setBatchSource(fixture.batchTable(), rowCount);
    int printed = 0;
    QObject::connect(&area, &FillInWorkSpace::ticketPrinted, [&] { ++printed; });

    const double floor =
        floorSeconds(page->workSpace(), fixture.batchTable(), fixture.queryTable());
    if (floor < 0) {
        BenchSupport::fail("the floor could not read a row or commit a record");
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    area.printWithValues(true, false, 1, rowCount, 1, 0, 0);
    const double seconds = timer.nsecsElapsed() / 1e9;

    const QStringList files = printers ? printers->outputFiles() : QStringList();
    const auto holdsRow = [&](int index, int row) {
        const QString text = pdfText(files.value(index));
        return text.contains(BatchRows::valueOf(row, 0)) && text.contains(BatchRows::serialOf(row));
    };
    const QStringList records = recordedFirstValues(fixture.queryTable());
    const int jobs = spooler ? scheduler->jobCount(QStringLiteral("Bench")) : int(files.size());
    if (printed != rowCount || jobs != rowCount || records.size() != rowCount ||
        records.first() != BatchRows::valueOf(0, 0) ||
        records.last() != BatchRows::valueOf(rowCount - 1, 0) ||
        (printers && (!holdsRow(0, 0) || !holdsRow(rowCount - 1, rowCount - 1)))) {
        BenchSupport::fail("the rows were not all printed and recorded with their values");
        return 1;
    }
    const QByteArray mode = spooler ? QByteArray("spooler queue") : QByteArray("seam");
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
