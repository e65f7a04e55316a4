#include "BarcodeDecoder.h"
#include "Batch_Query_Report.h"
#include "FillInFixture.h"
#include "MessageBoxes.h"
#include "PdfProbe.h"
#include "PrintDialog.h"
#include "PromptAnswerer.h"
#include "QueryWidget.h"
#include "SpoolerQueue.h"
#include "TestFonts.h"

#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

// Prints handed to a spooler: through a queue of this machine's spooler that
// writes PDF files when one can run, and through the printer seam's PDF
// queue everywhere. The order the jobs reach the queue in, which jobs count
// as printed, printers that are not installed and printers that write a file.
class TestSpoolerPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void batchReachesTheQueueInRowOrder_data();
    void batchReachesTheQueueInRowOrder();
    void refusedJobStopsThePrint_data();
    void refusedJobStopsThePrint();
    void missingPrinterPrintsNothing_data();
    void missingPrinterPrintsNothing();
    void missingPrinterBeginsNoJob();
    void filePrinterWritesItsFiles();
    void fileCutShortStoresNoRecord_data();
    void fileCutShortStoresNoRecord();
};

namespace {

// Each row's name, also in its QR code.
QStringList rowNames(int count)
{
    static const QStringList words = {
        "Alpha",  "Bravo",   "Charlie", "Delta", "Echo",    "Foxtrot",  "Golf",    "Hotel",
        "India",  "Juliett", "Kilo",    "Lima",  "Mike",    "November", "Oscar",   "Papa",
        "Quebec", "Romeo",   "Sierra",  "Tango", "Uniform", "Victor",   "Whiskey", "Xray"};
    return words.mid(0, count);
}

QRectF codeMm()
{
    return QRectF(20, 45, 35, 35);
}

bool insertRows(FillInFixture &f, const QStringList &names)
{
    for (const QString &name : names) {
        if (!DataStoreFixture::exec(
                QStringLiteral("INSERT INTO \"%1\" (Name, Amount, Code) VALUES (?, ?, ?)")
                    .arg(f.batchTable()),
                {name, "7", name}))
            return false;
    }
    f.area->setBatchSource(f.batchTable(), names.size());
    return true;
}

// The texts of the QR codes on a printed page.
QStringList codesOn(const QString &pdf)
{
    const QRectF mm = codeMm().adjusted(-3, -3, 3, 3);
    return BarcodeDecoder::decode(
        PdfProbe::raster(pdf).copy(QRectF(mm.topLeft() * 10, mm.size() * 10).toRect()));
}

QStringList storedNames(FillInFixture &f)
{
    return DataStoreFixture::rows(
        QStringLiteral("SELECT Name FROM \"%1\" ORDER BY id").arg(f.queryTable()));
}

// After the given number of printed tickets the hook runs once (the queue
// starts refusing, say).
void afterPrinted(FillInFixture &f, int count, std::function<void()> hook)
{
    QObject::connect(f.area.get(), &FillInWorkSpace::ticketPrinted, f.area.get(),
                     [count, hook, printed = 0]() mutable {
                         if (++printed == count)
                             hook();
                     });
}

// The slip gains a QR code of the row's name, and the fill-in area opens it
// again on the print solution of that printer, so that its printer is made
// for it; the page starts modified.
bool reopenOn(FillInFixture &f, const QString &printerName)
{
    if (!f.ready)
        return false;
    TicketsDetail code = FillInFixture::row("Code", OBJ_BARCODE, codeMm());
    code.setReserve3("58");
    f.ready = TicketsDetailDAO().insertDetailsWithDataColumnsInTransaction({code}, "GGJQ.cr2");
    currentPrintSolution = PrintSolutionParam{printerName, 10, 10};
    printSolutionNameList = QStringList{printerName};
    f.area.reset(new FillInWorkSpace);
    f.area->setCurrentFillInWidget(f.area->openTicket("Bank", "Slip"));
    f.page = f.area->currentFillInWidget();
    f.page->onWorkSpaceContentChanged();
    return f.ready;
}

QString pdfText(const QString &pdf)
{
    QByteArray text;
    PdfProbe::run("pdftotext", {pdf, "-"}, &text);
    return QString::fromUtf8(text);
}

// Every job of every queue this user has printed on the machine's spooler.
int spooledJobCount()
{
    QByteArray list;
    PdfProbe::run("lpstat", {"-W", "all", "-o"}, &list);
    return list.count('\n');
}

// A queue of the machine's spooler, or the reason the test skips.
std::unique_ptr<SpoolerQueue> realQueue(QString *reason)
{
    *reason = SpoolerQueue::unavailableReason();
    if (!reason->isEmpty())
        return nullptr;
    std::unique_ptr<SpoolerQueue> queue(new SpoolerQueue);
    if (!queue->isReady())
        *reason = QStringLiteral("the test queue could not be added");
    return queue;
}

// Where a test's jobs go: a real queue of the spooler (none, and the reason,
// where no spooler runs), or the printer seam's PDF queue keeping every job.
std::unique_ptr<SpoolerQueue> jobTarget(FillInFixture &f, bool spooler, QString *reason)
{
    if (!spooler) {
        f.printers->setKeepEveryJob(true);
        return nullptr;
    }
    std::unique_ptr<SpoolerQueue> queue = realQueue(reason);
    f.printers.reset();
    return queue;
}

// A small file system of its own, filled up by the jobs written to it.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 bytes)
    {
        const QString size = QStringLiteral("size=%1").arg(bytes);
        mounted = m_dir.isValid() &&
                  PdfProbe::run("mount", {"-t", "tmpfs", "-o", size, "tmpfs", m_dir.path()});
    }
    ~SmallDisk()
    {
        if (mounted)
            PdfProbe::run("umount", {m_dir.path()});
    }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    bool mounted = false;

private:
    QTemporaryDir m_dir;
};

} // namespace

void TestSpoolerPrint::initTestCase()
{
    TestSupport::installFontSubstitutions();
}

void TestSpoolerPrint::batchReachesTheQueueInRowOrder_data()
{
    QTest::addColumn<bool>("spooler");
    QTest::newRow("the printer seam") << false;
    QTest::newRow("a queue of the spooler") << true;
}

// Many more rows than the pool has threads, so that jobs finish out of
// order: the queue still gets them in row order, one job per row with its
// copies and paper, each page carrying its own row's values, and the records follow.
void TestSpoolerPrint::batchReachesTheQueueInRowOrder()
{
    QFETCH(bool, spooler);
    FillInFixture f;
    QVERIFY(f.ready);
    QString reason;
    const std::unique_ptr<SpoolerQueue> queue = jobTarget(f, spooler, &reason);
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    QVERIFY(reopenOn(f, queue ? queue->name() : QString("PDF")));
    const QStringList names = rowNames(24);
    QVERIFY(insertRows(f, names));

    f.area->printWithValues(true, true, 1, int(names.size()), 2, 0, 0);
    QStringList files;
    if (spooler) {
        const QList<SpoolerQueue::Job> jobs = queue->printedJobs();
        for (const SpoolerQueue::Job &job : jobs)
            files << job.file;
        // The job carried its paper: the page is not put on the queue's own.
        const QSizeF paper = PdfProbe::pageSizeMm(files.value(0));
        QVERIFY2(qAbs(paper.width() - 200) < 1 && qAbs(paper.height() - 100) < 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(paper.width()).arg(paper.height())));
    } else {
        const QList<PdfPrinterOverride::Submission> jobs = f.printers->submissions();
        for (int i = 0; i < jobs.size(); ++i) {
            QCOMPARE(jobs.at(i).id, i + 1);
            QCOMPARE(jobs.at(i).copies, 2);
            QCOMPARE(jobs.at(i).title, QString("Slip"));
            files << jobs.at(i).file;
        }
    }
    QCOMPARE(files.size(), names.size());
    for (int i = 0; i < files.size(); ++i)
        QCOMPARE(codesOn(files.at(i)), QStringList{names.at(i)});
    QCOMPARE(storedNames(f), names);
    QVERIFY(!f.page->isModified());
}

void TestSpoolerPrint::refusedJobStopsThePrint_data()
{
    QTest::addColumn<bool>("spooler");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<int>("accepted"); // records stored before the queue starts refusing
    for (const bool spooler : {false, true}) {
        const QString on = spooler ? " on the spooler" : " at the seam";
        QTest::newRow(qPrintable("single print refused" + on)) << spooler << false << 0;
        QTest::newRow(qPrintable("batch refused" + on)) << spooler << true << 0;
        QTest::newRow(qPrintable("batch refused after the 5th" + on)) << spooler << true << 5;
    }
}

// A job the queue refuses is no print: no record for it or any row after
// it, one warning, and the page stays modified.
void TestSpoolerPrint::refusedJobStopsThePrint()
{
    QFETCH(bool, spooler);
    QFETCH(bool, batch);
    QFETCH(int, accepted);
    FillInFixture f;
    QVERIFY(f.ready);
    QString reason;
    const std::unique_ptr<SpoolerQueue> queue = jobTarget(f, spooler, &reason);
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    QVERIFY(reopenOn(f, queue ? queue->name() : QString("PDF")));
    const QStringList names = rowNames(20);
    QVERIFY(insertRows(f, names));
    const auto refuse = [&] {
        if (queue)
            QVERIFY(queue->setAccepting(false));
        else
            f.printers->refuseJobsFrom(f.printers->submitted() + 1);
    };
    if (accepted == 0)
        refuse();
    else
        afterPrinted(f, accepted, refuse);

    PromptAnswerer answers;
    answers.enqueue(true);
    f.area->printWithValues(batch, true, 1, int(names.size()), 1, 0, 0);
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests().first().icon, int(Warning));
    QCOMPARE(answers.requests().first().headline, QString("Print failed!"));
    // The spooler's own reason follows (the seam's queue gives none), and a
    // batch's box ends with how far it got.
    const QStringList detail = answers.requests().first().detail.split('\n');
    QCOMPARE(detail.first(), QString("The printer %1 could not print the ticket.")
                                 .arg(queue ? queue->name() : QString("PDF")));
    QCOMPARE(detail.size(), 1 + (queue ? 1 : 0) + (batch ? 1 : 0));
    if (queue)
        QVERIFY2(detail.at(1).contains(queue->name()), qPrintable(detail.join('|')));
    // The queue may take the few jobs already on their way when it starts
    // refusing; every job it took has its record, and no other row has one.
    const int printed = queue ? queue->printedJobs().size() : f.printers->outputFiles().size();
    if (accepted == 0)
        QCOMPARE(printed, 0);
    QVERIFY2(printed >= accepted && printed < names.size(), qPrintable(QString::number(printed)));
    QCOMPARE(storedNames(f), names.mid(0, printed));
    if (batch && printed == 0)
        QCOMPARE(detail.last(), QString("No row was printed. Resume from row 1."));
    else if (batch)
        QCOMPARE(detail.last(), QString("Rows 1 to %1 were printed. Resume from row %2.")
                                    .arg(printed)
                                    .arg(printed + 1));
    // Rows drawn after the last record stored may have changed the page since.
    if (accepted == 0)
        QVERIFY(f.page->isModified());
}

void TestSpoolerPrint::missingPrinterPrintsNothing_data()
{
    QTest::addColumn<bool>("spooler");
    QTest::addColumn<QString>("how"); // single, batch or dialog
    for (const bool spooler : {false, true}) {
        const QString on = spooler ? " on the spooler" : " at the seam";
        for (const QString how : {"single", "batch", "dialog"})
            QTest::newRow(qPrintable(how + on)) << spooler << how;
    }
}

// A print solution whose printer was removed, or came from another computer:
// the print is refused with a message naming it, nothing is printed on any
// queue and nothing is stored.
void TestSpoolerPrint::missingPrinterPrintsNothing()
{
    QFETCH(bool, spooler);
    QFETCH(QString, how);
    FillInFixture f;
    QVERIFY(f.ready);
    QString reason;
    std::unique_ptr<SpoolerQueue> queue;
    if (spooler) {
        queue = realQueue(&reason);
        if (!reason.isEmpty())
            QSKIP(qPrintable(reason));
        f.printers.reset();
    }
    const QString missing =
        QStringLiteral("Counter printer %1").arg(QCoreApplication::applicationPid());
    QVERIFY(reopenOn(f, missing));
    QVERIFY(insertRows(f, rowNames(3)));
    const int jobsBefore = spooler ? spooledJobCount() : 0;

    PromptAnswerer answers;
    if (how == "dialog") {
        answers.enqueue([](const PromptRequest &request) -> QVariant {
            auto *dialog = qobject_cast<PrintDialog *>(request.dialog);
            if (!dialog)
                return QDialog::Rejected;
            QTest::mouseClick(dialog->printButton(), Qt::LeftButton);
            return dialog->result();
        });
    }
    answers.enqueue(true);
    if (how == "dialog")
        f.area->onPrintRequested(false);
    else
        f.area->printWithValues(how == "batch", true, 1, 3, 1, 0, 0);
    QCOMPARE(answers.pendingAnswers(), 0);
    const PromptRequest warning = answers.requests().constLast();
    QCOMPARE(warning.icon, int(Warning));
    QVERIFY2(warning.detail.contains(missing), qPrintable(warning.detail));
    QVERIFY(storedNames(f).isEmpty());
    QVERIFY(f.page->isModified());
    if (spooler) {
        QCOMPARE(spooledJobCount(), jobsBefore);
        QVERIFY(queue->printedJobs().isEmpty());
    } else {
        QCOMPARE(f.printers->submitted(), 0);
        QVERIFY(f.printers->outputFiles().isEmpty());
    }
}

// The system's printer for a queue the spooler does not list: no job begins
// on it (it would go to the default queue), yet its preview still shows.
void TestSpoolerPrint::missingPrinterBeginsNoJob()
{
    const QString missing =
        QStringLiteral("Counter printer %1").arg(QCoreApplication::applicationPid());
    QVERIFY(!PrinterSeam::availablePrinterNames().contains(missing));
    const bool spooler = SpoolerQueue::unavailableReason().isEmpty();
    const int jobsBefore = spooler ? spooledJobCount() : 0;
    std::unique_ptr<QPrinter> printer(PrinterSeam::createPrinter(missing));
    QPainter painter;
    QVERIFY(!painter.begin(printer.get()));
    if (spooler)
        QCOMPARE(spooledJobCount(), jobsBefore);

    QPrintPreviewWidget preview(printer.get());
    bool drawn = false;
    connect(&preview, &QPrintPreviewWidget::paintRequested, this, [&](QPrinter *target) {
        QPainter onPreview;
        drawn = onPreview.begin(target);
        if (drawn)
            onPreview.drawText(QPointF(100, 100), QStringLiteral("Preview"));
    });
    preview.updatePreview();
    QVERIFY(drawn);
    QCOMPARE(preview.pageCount(), 1);
}

// A caller's printer that writes a PDF file gets every job of a batch as a
// file beside it, in row order, and no queue sees a job.
void TestSpoolerPrint::filePrinterWritesItsFiles()
{
    FillInFixture f;
    QVERIFY(reopenOn(f, "PDF"));
    const QStringList names = rowNames(3);
    QVERIFY(insertRows(f, names));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(f.dir.filePath("given.pdf"));

    f.area->printWorkSpaceLandscape(&printer, true, 1, 3);
    const QStringList files = {f.dir.filePath("given.pdf"), f.dir.filePath("given-2.pdf"),
                               f.dir.filePath("given-3.pdf")};
    for (int i = 0; i < files.size(); ++i)
        QVERIFY2(pdfText(files.at(i)).contains(names.at(i)), qPrintable(files.at(i)));
    QCOMPARE(storedNames(f), names);
    QCOMPARE(f.printers->submitted(), 0);
}

void TestSpoolerPrint::fileCutShortStoresNoRecord_data()
{
    QTest::addColumn<bool>("smallDisk"); // else the target is a disk always full
    QTest::newRow("a disk that is full") << false;
    QTest::newRow("a disk that fills up after two jobs") << true;
}

// A file that the disk cut short is no print: the rows written whole keep
// their records, the one cut short and those after it get none.
void TestSpoolerPrint::fileCutShortStoresNoRecord()
{
    QFETCH(bool, smallDisk);
    FillInFixture f;
    QVERIFY(reopenOn(f, "PDF"));
    const QStringList names = rowNames(4);
    QVERIFY(insertRows(f, names));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // One row first, to learn how much room a job takes.
    printer.setOutputFileName(f.dir.filePath("sample.pdf"));
    f.area->printWorkSpaceLandscape(&printer, true, 1, 1);
    const qint64 jobSize = QFileInfo(f.dir.filePath("sample.pdf")).size();
    QVERIFY(jobSize > 0);
    QVERIFY(DataStoreFixture::exec(QStringLiteral("DELETE FROM \"%1\"").arg(f.queryTable())));

    std::unique_ptr<SmallDisk> disk;
    int written = 0;
    if (smallDisk) {
        const qint64 block = 4096;
        const qint64 blocksPerJob = (jobSize + block - 1) / block;
        disk.reset(new SmallDisk((2 * blocksPerJob + 1) * block));
        if (!disk->mounted)
            QSKIP("no small file system can be mounted here");
        printer.setOutputFileName(disk->filePath("out.pdf"));
        written = 2;
    } else {
        QVERIFY(QFile::link("/dev/full", f.dir.filePath("full.pdf")));
        printer.setOutputFileName(f.dir.filePath("full.pdf"));
    }
    PromptAnswerer answers;
    answers.enqueue(true);
    f.area->printWorkSpaceLandscape(&printer, true, 1, 4);
    QCOMPARE(storedNames(f), names.mid(0, written));
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests().first().icon, int(Warning));
    if (smallDisk)
        QVERIFY(QFileInfo(disk->filePath("out-3.pdf")).size() < jobSize);
}

QTEST_MAIN(TestSpoolerPrint)
#include "tst_spoolerprint.moc"
