/*
 * Prints the fixture's slip through FillInWorkSpace::printWithValues onto PdfPrinterOverride files
 * and reads them back with PdfProbe. The checks cover where the values land, how the print
 * solution, the dialog offsets and the orientation move them, and how batches turn rows into jobs
 * and stored records. Most tests set the global currentPrintSolution themselves. Warnings are
 * answered through a PromptAnswerer, which also records every request. A failing job is brought
 * about through the file system: a symlink, or an output path inside a folder that does not exist.
 */
#include "ApplicationSettings.h"
#include "Batch_Query_Report.h"
#include "FillInFixture.h"
#include "MessageBoxes.h"
#include "PdfProbe.h"
#include "PrintSolutionWizard.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "QueryWidget.h"
#include "TestFonts.h"
#include "TicketsDetailDAO.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

// Tickets printed by the fill-in area on a 600-dpi PDF printer and read back
// with poppler: where the values land, per orientation, print solution and
// dialog offsets, and which jobs count.
class TestFillInPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offsetsMoveEveryValue();
    void portraitTurnsTheTicket();
    void calibratedSolutionPrintsAtTheDesignPlaces();
    void batchJobsInRowOrder_data();
    void batchJobsInRowOrder();
    void secondBatchPrintsTheSamePages_data();
    void secondBatchPrintsTheSamePages();
    void failedPoolJobStopsTheBatch();
    void batchLeavesThePageAsItWas();
    void failedJobStoresNothing_data();
    void failedJobStoresNothing();
    void failingFormulaWarnsOncePerBatch();
    void printerNamedAfterAQueueStillWritesItsPdf_data();
    void printerNamedAfterAQueueStillWritesItsPdf();
};

namespace {

// Positions may differ by up to 0.2 mm on each axis, about 4.7 dots at 600 dpi.
const double tolerance = 0.2;

// The PDF writer rounds page sizes to whole points.
bool pageIs(const QSizeF &page, double width, double height)
{
    // Rounding to a whole point moves an edge by at most half a point, about 0.18 mm, so 0.4 mm
    // leaves room.
    return qAbs(page.width() - width) < 0.4 && qAbs(page.height() - height) < 0.4;
}

bool near(const QPointF &a, const QPointF &b)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance;
}

QString text(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// Prints once and keeps the file under another name.
QString printOnce(FillInFixture &f, const QString &name, bool landscape, double h, double v)
{
    // The arguments are: not a batch, the orientation, rows 1 to 1, one copy, then the horizontal
    // and vertical dialog offsets.
    f.area->printWithValues(false, landscape, 1, 1, 1, h, v);
    const QString kept = f.dir.filePath(name);
    // QFile::rename does not replace an existing file, so any earlier copy is removed first; a
    // failed rename gives an empty path.
    QFile::remove(kept);
    return QFile::rename(f.output(), kept) ? kept : QString();
}

} // namespace

void TestFillInPrint::initTestCase()
{
    TestSupport::installFontSubstitutions();
}

void TestFillInPrint::offsetsMoveEveryValue()
{
    FillInFixture f;
    QVERIFY(f.ready);
    f.setValue("Name", "ALPHA");
    f.setValue("Amount", "4711");
    const QString plain = printOnce(f, "plain.pdf", true, 0, 0);
    // The fixture printed "plain" with the solution {10, 10}; changing it here and adding the
    // offsets (1, -2) gives the shift below.
    currentPrintSolution = PrintSolutionParam{"PDF", 12, 15};
    const QString moved = printOnce(f, "moved.pdf", true, 1, -2);
    QVERIFY(!plain.isEmpty() && !moved.isEmpty());

    const QSizeF page = PdfProbe::pageSizeMm(moved);
    QVERIFY(pageIs(page, 200, 100));
    // The expected shift matches (10 − 12 + 1, 10 − 15 − 2) = (−1, −7): a larger solution margin
    // moves values up and left, while the offsets add to it.
    const QPointF shift(-1, -7);
    for (const QString word : {"ALPHA", "4711"}) {
        const QPointF before = PdfProbe::word(plain, word).mm.topLeft();
        const QPointF after = PdfProbe::word(moved, word).mm.topLeft();
        QVERIFY2(!before.isNull() && near(after, before + shift),
                 qPrintable(word + text(before) + text(after)));
    }
}

void TestFillInPrint::portraitTurnsTheTicket()
{
    FillInFixture f;
    QVERIFY(f.ready);
    f.setValue("Name", "ALPHA");
    const QRectF flat = PdfProbe::word(printOnce(f, "plain.pdf", true, 0, 0), "ALPHA").mm;
    QVERIFY(!flat.isEmpty());
    currentPrintSolution = PrintSolutionParam{"PDF", 12, 15};
    // A landscape job runs between the two portrait jobs, and both portraits must match the same
    // expectation, so turning must not depend on the job that came before.
    const QString first = printOnce(f, "portrait1.pdf", false, 1, -2);
    QVERIFY(!printOnce(f, "landscape.pdf", true, 1, -2).isEmpty());
    const QString second = printOnce(f, "portrait2.pdf", false, 1, -2);

    // Ticket point (x, y) lands at (y - 1, 193 - x).
    const QPointF expectedTopLeft(flat.top() - 1, 193 - flat.right());
    // The turn maps larger x to smaller y, so the right edge of the flat word becomes the top of
    // the turned one. A word with top 22 and right 40 should have its top-left at (21, 153).
    const QPointF expectedBottomRight(flat.bottom() - 1, 193 - flat.left());
    for (const QString &pdf : {first, second}) {
        QVERIFY(pageIs(PdfProbe::pageSizeMm(pdf), 100, 200));
        const QRectF turned = PdfProbe::word(pdf, "ALPHA").mm;
        QVERIFY2(near(turned.topLeft(), expectedTopLeft) &&
                     near(turned.bottomRight(), expectedBottomRight),
                 qPrintable(text(turned.topLeft()) + text(expectedTopLeft)));
    }
}

void TestFillInPrint::calibratedSolutionPrintsAtTheDesignPlaces()
{
    FillInFixture f;
    QVERIFY(f.ready);
    f.setValue("Name", "ALPHA");
    f.setValue("Amount", "4711");
    const QString reference = printOnce(f, "reference.pdf", true, 0, 0);

    // The test page, measured as the user would with a ruler.
    PrintSolutionWizard wizard(false, {"PDF", 0, 0});
    // With margins 0 and 0 the wizard writes its test page to the fixture's output file, which is
    // then rasterised.
    wizard.onPrintMarginRequested();
    const QImage testPage = PdfProbe::raster(f.output());
    // A threshold of 255 counts every pixel that is not pure white. The centre of the mark inside
    // each band gives the measured margin.
    const double top = PdfProbe::inkBox(testPage, QRectF(15, 5, 27, 10), 255).center().y();
    const double left = PdfProbe::inkBox(testPage, QRectF(5, 15, 10, 25.5), 255).center().x();
    QVERIFY(top > 5 && left > 5);
    {
        // The settings object goes out of scope before a fresh one reads the solution back.
        ApplicationSettings settings;
        settings.addPrintSolution({"PDF", left, top});
    }
    currentPrintSolution = ApplicationSettings().printSolution("PDF");

    const QString calibrated = printOnce(f, "calibrated.pdf", true, 0, 0);
    const QList<QPair<QString, QRectF>> values = {{"ALPHA", FillInFixture::nameMm()},
                                                  {"4711", FillInFixture::amountMm()}};
    for (const auto &value : values) {
        const QRectF printed = PdfProbe::word(calibrated, value.first).mm;
        // The value must stay inside its design rectangle and land where the fixture's solution
        // {10, 10} placed it in the reference print.
        QVERIFY(value.second.contains(printed));
        QVERIFY(near(printed.topLeft(), PdfProbe::word(reference, value.first).mm.topLeft()));
    }
}

void TestFillInPrint::batchJobsInRowOrder_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("1..3") << 1 << 3 << QStringList({"Alpha", "Bravo", "Charlie"});
    QTest::newRow("3..1") << 3 << 1 << QStringList({"Charlie", "Bravo", "Alpha"});
    QTest::newRow("2..2") << 2 << 2 << QStringList({"Bravo"});
    // A "to" of 0 reaches no row before the first, so only row 1 prints.
    QTest::newRow("1..0 reads no row before the first") << 1 << 0 << QStringList({"Alpha"});
}

void TestFillInPrint::batchJobsInRowOrder()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, printed);
    FillInFixture f;
    QVERIFY(f.ready);
    for (const QString name : {"Alpha", "Bravo", "Charlie"})
        QVERIFY(DataStoreFixture::exec(
            QStringLiteral("INSERT INTO \"%1\" (Name, Amount) VALUES (?, ?)").arg(f.batchTable()),
            {name, "7"}));
    // The batch reads its rows from the batch table, three of them here.
    f.area->setBatchSource(f.batchTable(), 3);
    // Each job keeps its own file, so outputFiles lists one file per job in print order.
    f.printers->setKeepEveryJob(true);

    // Copies are handed to the printer as a submission count of 2. Each job file still holds one
    // page.
    f.area->printWithValues(true, true, from, to, 2, 0, 0);
    const QStringList jobs = f.printers->outputFiles();
    const QList<PdfPrinterOverride::Submission> submissions = f.printers->submissions();
    QCOMPARE(jobs.size(), printed.size());
    QCOMPARE(submissions.size(), printed.size());
    for (int i = 0; i < jobs.size(); ++i) {
        int pages = 0;
        PdfProbe::pageSizeMm(jobs.at(i), &pages);
        QCOMPARE(pages, 1);
        QCOMPARE(PdfProbe::word(jobs.at(i), printed.at(i)).text, printed.at(i));
        // The query table stores one record per printed job, in the order printed, and the page is
        // left unmodified.
        QCOMPARE(submissions.at(i).copies, 2);
    }
    const QStringList stored = DataStoreFixture::rows(
        QStringLiteral("SELECT Name FROM \"%1\" ORDER BY id").arg(f.queryTable()));
    QCOMPARE(stored, printed);
    QVERIFY(!f.page->isModified());
}

namespace {

// Each row with its own serial number, 10, 20, 30 ...
bool insertRows(FillInFixture &f, const QStringList &names)
{
    for (int i = 0; i < names.size(); ++i) {
        if (!DataStoreFixture::exec(
                QStringLiteral("INSERT INTO \"%1\" (Name, Amount, Serial) VALUES (?, ?, ?)")
                    .arg(f.batchTable()),
                {names.at(i), "7", QString::number(10 * (i + 1))}))
            return false;
    }
    // The row count handed to the batch equals the number of rows inserted.
    f.area->setBatchSource(f.batchTable(), names.size());
    return true;
}

QStringList storedNames(FillInFixture &f)
{
    return DataStoreFixture::rows(
        QStringLiteral("SELECT Name FROM \"%1\" ORDER BY id").arg(f.queryTable()));
}

} // namespace

void TestFillInPrint::secondBatchPrintsTheSamePages_data()
{
    QTest::addColumn<bool>("landscape");
    QTest::newRow("landscape") << true;
    QTest::newRow("portrait, turned") << false;
}

// A second batch of the same rows gives the same pages as the first (the
// first left the page as it was) and the same records in row order.
void TestFillInPrint::secondBatchPrintsTheSamePages()
{
    QFETCH(bool, landscape);
    FillInFixture f;
    QVERIFY(f.ready);
    const QStringList names = {"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
    QVERIFY(insertRows(f, names));
    f.printers->setKeepEveryJob(true);
    // Offsets (2, -3) are used in both batches, so any state left over from the first batch would
    // show up as a moved word in the second.
    f.area->printWithValues(true, landscape, 1, 5, 1, 2, -3);
    const QStringList first = f.printers->outputFiles();
    QCOMPARE(first.size(), names.size());

    f.area->printWithValues(true, landscape, 1, 5, 1, 2, -3);
    // The second batch's files follow the first batch's files in outputFiles.
    const QStringList files = f.printers->outputFiles().mid(names.size());
    QCOMPARE(files.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QList<PdfProbe::Word> expected = PdfProbe::words(first.at(i));
        const QList<PdfProbe::Word> actual = PdfProbe::words(files.at(i));
        QCOMPARE(PdfProbe::word(files.at(i), names.at(i)).text, names.at(i));
        // Words are compared position by position, so a missing or extra word fails on the count
        // first.
        QCOMPARE(actual.size(), expected.size());
        for (int w = 0; w < actual.size(); ++w) {
            QCOMPARE(actual.at(w).text, expected.at(w).text);
            QVERIFY2(near(actual.at(w).mm.topLeft(), expected.at(w).mm.topLeft()) &&
                         near(actual.at(w).mm.bottomRight(), expected.at(w).mm.bottomRight()),
                     qPrintable(actual.at(w).text + text(actual.at(w).mm.topLeft()) +
                                text(expected.at(w).mm.topLeft())));
        }
    }
    // Each batch stores all five records, in row order.
    QCOMPARE(storedNames(f), names + names);
    QVERIFY(!f.page->isModified());
}

// A job that fails halfway through a batch on the pool: the rows before it
// keep their records in order, it and every later row get none, and one
// warning says so.
void TestFillInPrint::failedPoolJobStopsTheBatch()
{
    FillInFixture f;
    QVERIFY(f.ready);
    const QStringList names = {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"};
    QVERIFY(insertRows(f, names));
    f.printers->setKeepEveryJob(true);
    // The third job's file leads into a folder that does not exist.
    QVERIFY(QFile::link(f.dir.filePath("missing/job.pdf"), f.dir.filePath("out-3.pdf")));
    // ticketPrinted is counted once for each job that succeeded.
    QSignalSpy reported(f.area.get(), &FillInWorkSpace::ticketPrinted);

    PromptAnswerer answers;
    // The single queued answer acknowledges the one warning. A second prompt would be recorded as
    // an extra request and fail the count below.
    answers.enqueue(true);
    f.area->printWithValues(true, true, 1, int(names.size()), 1, 0, 0);
    QCOMPARE(storedNames(f), names.mid(0, 2));
    QCOMPARE(reported.count(), 2);
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests().first().icon, int(Warning));
    QVERIFY2(
        answers.requests().first().detail.endsWith("Rows 1 to 2 were printed. Resume from row 3."),
        qPrintable(answers.requests().first().detail));
    // The first job writes the plain output name and the second writes "out-2.pdf", so the link
    // named "out-3.pdf" catches the third job.
    QCOMPARE(PdfProbe::word(f.output(), "Alpha").text, QString("Alpha"));
    QCOMPARE(PdfProbe::word(f.dir.filePath("out-2.pdf"), "Bravo").text, QString("Bravo"));
    // The rows were drawn from a copy: each record keeps its row's serial
    // number as it stood after the job (10 and 20, counted on by one), and
    // the page's own counts on once per printed page only.
    const QStringList serials = DataStoreFixture::rows(
        QStringLiteral("SELECT Serial FROM \"%1\" ORDER BY id").arg(f.queryTable()));
    // Row serials 10 and 20 each count on by one. The page started at 5 and printed two pages, so
    // it shows 5 + 2 = 7.
    QCOMPARE(serials, QStringList({"11", "21"}));
    QCOMPARE(f.page->workSpace()->controlManage()->objById("Serial")->contentData().toString(),
             QString("7"));
}

// A batch draws every row from a copy of the ticket: the page keeps what was
// typed on it, its serial number counts on past the printed pages, and a row
// whose barcode cell is empty prints no error text in its place.
void TestFillInPrint::batchLeavesThePageAsItWas()
{
    FillInFixture f;
    QVERIFY(f.ready);
    TicketsDetail code = FillInFixture::row("Code", OBJ_BARCODE, QRectF(20, 50, 30, 30));
    code.setDefaultValue("12345");
    code.setReserve3("58"); // QR code
    code.setReserve20("1");
    QVERIFY(TicketsDetailDAO().insertDetailsWithDataColumnsInTransaction({code}, "GGJQ.cr2"));
    // The template changed in the database, so the area is rebuilt to load the new object. f.page
    // must be taken again because the old area owned the old page.
    f.area.reset(new FillInWorkSpace);
    f.area->setCurrentFillInWidget(f.area->openTicket("Bank", "Slip"));
    f.page = f.area->currentFillInWidget();
    QVERIFY(insertRows(f, {"Alpha", "Bravo"}));
    // Every batch row gets an empty barcode cell, while the object's default stays "12345".
    QVERIFY(
        DataStoreFixture::exec(QStringLiteral("UPDATE \"%1\" SET Code = ''").arg(f.batchTable())));
    f.setValue("Name", "Typed");
    f.printers->setKeepEveryJob(true);
    QSignalSpy printed(f.area.get(), &FillInWorkSpace::ticketPrinted);

    f.area->printWithValues(true, true, 1, 2, 1, 0, 0);
    QCOMPARE(printed.count(), 2);
    const QStringList files = f.printers->outputFiles();
    QCOMPARE(files.size(), 2);
    for (const QString &file : files) {
        const QList<PdfProbe::Word> words = PdfProbe::words(file);
        QVERIFY(!words.isEmpty());
        for (const PdfProbe::Word &word : words)
            QVERIFY2(!word.text.contains("Error") && !word.text.contains("778"),
                     qPrintable(word.text));
    }
    ControlManage *manage = f.page->workSpace()->controlManage();
    QCOMPARE(manage->objById("Name")->contentData().toString(), QString("Typed"));
    // Two printed pages move the page's serial on from 5 to 7, and the barcode keeps its default
    // rather than the rows' empty cells.
    QCOMPARE(manage->objById("Serial")->contentData().toString(), QString("7"));
    QCOMPARE(manage->objById("Code")->contentData().toString(), QString("12345"));
}

void TestFillInPrint::failedJobStoresNothing_data()
{
    QTest::addColumn<bool>("batch");
    QTest::newRow("single") << false;
    QTest::newRow("batch") << true;
}

void TestFillInPrint::failedJobStoresNothing()
{
    QFETCH(bool, batch);
    FillInFixture f;
    QVERIFY(f.ready);
    // The output now lies in a folder that does not exist, so every job fails. The area is rebuilt
    // after the printers are replaced.
    f.printers.reset(new PdfPrinterOverride({"PDF"}, f.dir.filePath("missing/out.pdf"), 600));
    f.area.reset(new FillInWorkSpace);
    f.area->setCurrentFillInWidget(f.area->openTicket("Bank", "Slip"));
    FillInWidget *page = f.area->currentFillInWidget();
    // Marks the page as modified, so the check below shows that a failed job leaves it unsaved.
    page->onWorkSpaceContentChanged();
    // No rows are inserted into the batch table in this test.
    f.area->setBatchSource(f.batchTable(), 3);
    QSignalSpy printed(f.area.get(), &FillInWorkSpace::ticketPrinted);

    PromptAnswerer answers;
    answers.enqueue(true);
    f.area->printWithValues(batch, true, 1, 3, 1, 0, 0);
    QCOMPARE(printed.count(), 0);
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests().first().icon, int(Warning));
    QVERIFY(page->isModified());
    // Printing must not create the missing folder to make the job succeed.
    QVERIFY(!QFileInfo::exists(f.dir.filePath("missing")));
}

void TestFillInPrint::failingFormulaWarnsOncePerBatch()
{
    FillInFixture f;
    QVERIFY(f.ready);
    // Every row fills Name with a word, so the line fails on each row.
    QVERIFY(DataStoreFixture::exec("UPDATE TicketsTemplate SET ticketFormula = ? WHERE id = ?",
                                   {"[Amount]=[Name]+1", f.templateId}));
    for (const QString name : {"Alpha", "Bravo", "Charlie"})
        QVERIFY(DataStoreFixture::exec(
            QStringLiteral("INSERT INTO \"%1\" (Name, Amount) VALUES (?, ?)").arg(f.batchTable()),
            {name, "7"}));
    // The formula was changed in the database, so the area is reopened to read the template again.
    f.area.reset(new FillInWorkSpace);
    f.area->setCurrentFillInWidget(f.area->openTicket("Bank", "Slip"));
    f.area->setBatchSource(f.batchTable(), 3);
    QSignalSpy printed(f.area.get(), &FillInWorkSpace::ticketPrinted);

    PromptAnswerer answers;
    // Three answers are queued, one per row, yet only one warning may be asked for the whole
    // batch.
    for (int i = 0; i < 3; ++i)
        answers.enqueue(true);
    f.area->printWithValues(true, true, 1, 3, 1, 0, 0);
    QCOMPARE(printed.count(), 3);
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests().first().icon, int(Warning));
    QCOMPARE(answers.requests().first().headline,
             QString("[Name]'s content not available for arithmetic."));

    // Each batch warns again, and so does a value typed after it.
    f.area->printWithValues(true, true, 1, 3, 1, 0, 0);
    QCOMPARE(answers.requests().size(), 2);
    f.area->currentFillInWidget()->workSpace()->controlManage()->objById("Name")->setContentData(
        "Delta");
    // Typing into Name evaluates the formula again and asks a third time.
    QCOMPARE(answers.requests().size(), 3);
}

void TestFillInPrint::printerNamedAfterAQueueStillWritesItsPdf_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("native"); // the printer is switched to the system's engine
    QTest::newRow("PDF") << "PDF" << false;
    QTest::newRow("system engine") << "PDF" << true;
    // A queue of this machine makes the printer switch engines itself.
    const QStringList queues = QPrinterInfo::availablePrinterNames();
    // This row is added only on a machine that has print queues.
    if (!queues.isEmpty())
        QTest::newRow("a queue of this machine") << queues.first() << false;
}

// The print dialog hands its choice to the printer by name; a name that is a
// real print queue must not turn the test printer away from its file.
void TestFillInPrint::printerNamedAfterAQueueStillWritesItsPdf()
{
    QFETCH(QString, name);
    QFETCH(bool, native);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.pdf"));
    PdfPrinterOverride printers({name}, file, 300);
    // The printer comes from the seam under the chosen name, as the print dialog would hand it
    // over.
    std::unique_ptr<QPrinter> printer(PrinterSeam::createPrinter(name));
    printer->setPrinterName(name);
    if (native)
        printer->setOutputFormat(QPrinter::NativeFormat);

    // Two jobs write to the same file without setKeepEveryJob, so the second replaces the first
    // and the file ends with one page.
    for (int job = 0; job < 2; ++job) {
        QPainter painter;
        QVERIFY(painter.begin(printer.get()));
        painter.drawText(QPointF(100, 100), QStringLiteral("Job"));
        QVERIFY(painter.end());
    }
    QCOMPARE(printers.outputFiles(), QStringList{file});
    int pages = 0;
    PdfProbe::pageSizeMm(file, &pages);
    QCOMPARE(pages, 1);
}

QTEST_MAIN(TestFillInPrint)
#include "tst_fillinprint.moc"
