#include "FillInFixture.h"
#include "MessageBoxes.h"
#include "PrintPageSetup.h"
#include "PrintRun.h"
#include "PromptAnswerer.h"
#include "SystemQueue.h"
#include "TestFonts.h"
#include "TestScheduler.h"

#include <QPrinter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <atomic>
#include <functional>
#include <thread>

// Batch prints that fail halfway, through the printer seam and through a
// scheduler of the test's own: a row that cannot be read, a record that
// cannot be stored, a job refused and a spooler that stops answering. Each
// stops the print at that row: no job after it, the records of exactly the
// jobs taken on disk, and one box saying how far the batch got.
class TestPrintRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failureStopsAtItsRow_data();
    void failureStopsAtItsRow();
    void unansweredSpoolerEndsThePrint_data();
    void unansweredSpoolerEndsThePrint();

private:
    std::unique_ptr<TestScheduler> m_scheduler;
    QString m_schedulerMissing;
};

namespace {

enum Failure
{
    RowUnreadable,
    RecordNotStored,
    JobRefused
};

// The rows of a batch, a name each.
QStringList rowNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Row%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    return names;
}

bool insertRows(FillInFixture &f, const QStringList &names)
{
    for (const QString &name : names) {
        if (!DataStoreFixture::exec(
                QStringLiteral("INSERT INTO \"%1\" (Name, Amount) VALUES (?, ?)")
                    .arg(f.batchTable()),
                {name, "7"}))
            return false;
    }
    return true;
}

// The names of the records, as a new connection finds them on disk.
QStringList recordsOnDisk(const QString &table)
{
    QStringList names;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("records on disk"));
        db.setDatabaseName(appDirPath + QStringLiteral("/GGJQ.cr2"));
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT Name FROM \"%1\" ORDER BY id").arg(table));
            while (query.next())
                names << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("records on disk"));
    return names;
}

QString progress(int printed, int rows)
{
    QString said = printed == 0   ? QStringLiteral("No row was printed.")
                   : printed == 1 ? QStringLiteral("Row 1 was printed.")
                                  : QStringLiteral("Rows 1 to %1 were printed.").arg(printed);
    if (printed < rows)
        said += QStringLiteral(" Resume from row %1.").arg(printed + 1);
    return said;
}

// A print of the fixture's ticket with its own printer, to a queue named so;
// the run is made (and the queue looked up) by make().
struct Run
{
    Run(FillInFixture &f, const QString &queue)
        : page(f.page->workSpace()), queue(queue), printer(PrinterSeam::createPrinter(queue)),
          setup(printPageSetup(page->phySize(), true, currentPrintSolution, 0, 0,
                               printer->resolution()))
    {
        printer->setDocName(QStringLiteral("Slip"));
        applyPageSetup(printer.get(), setup);
    }

    PrintRun &make()
    {
        run.reset(new PrintRun(*page, *printer, queue, setup));
        return *run;
    }

    WorkSpace *page;
    QString queue;
    std::unique_ptr<QPrinter> printer;
    PrintPageSetup setup;
    std::unique_ptr<PrintRun> run;
};

// Runs the hook once, after the given number of jobs were printed.
void afterPrinted(PrintRun &run, int count, std::function<void()> hook)
{
    QObject::connect(&run, &PrintRun::jobPrinted, &run, [count, hook, printed = 0]() mutable {
        if (++printed == count)
            hook();
    });
}

} // namespace

Q_DECLARE_METATYPE(Failure)

void TestPrintRun::initTestCase()
{
    TestSupport::installFontSubstitutions();
    // Before anything in this process asks a spooler.
    m_schedulerMissing = TestScheduler::unavailableReason();
    if (!m_schedulerMissing.isEmpty())
        return;
    m_scheduler.reset(new TestScheduler);
    if (m_scheduler->isRunning())
        m_scheduler->serveThisProcess();
    else
        m_schedulerMissing = m_scheduler->errorText();
}

void TestPrintRun::failureStopsAtItsRow_data()
{
    QTest::addColumn<bool>("spooler");
    QTest::addColumn<Failure>("failure");
    for (const bool spooler : {false, true}) {
        const QString on = spooler ? " on the spooler" : " at the seam";
        QTest::newRow(qPrintable("a row that cannot be read" + on)) << spooler << RowUnreadable;
        QTest::newRow(qPrintable("a record that cannot be stored" + on))
            << spooler << RecordNotStored;
        QTest::newRow(qPrintable("a job refused" + on)) << spooler << JobRefused;
    }
}

void TestPrintRun::failureStopsAtItsRow()
{
    QFETCH(bool, spooler);
    QFETCH(Failure, failure);
    if (spooler && !m_scheduler)
        QSKIP(qPrintable(m_schedulerMissing));
    FillInFixture f;
    QVERIFY(f.ready);
    const QStringList names = rowNames(40);
    QVERIFY(insertRows(f, names));
    static int queues = 0;
    const QString queue = spooler ? QStringLiteral("Counter%1").arg(++queues) : QString("PDF");
    if (spooler) {
        f.printers.reset();
        QVERIFY(m_scheduler->addQueue(queue));
    } else {
        f.printers->setKeepEveryJob(true);
    }
    const auto jobsTaken = [&] {
        return spooler ? m_scheduler->jobCount(queue) : int(f.printers->submissions().size());
    };

    Run print(f, queue);
    print.make();
    QList<int> rows;
    for (int row = 0; row < names.size(); ++row)
        rows << row;
    print.run->setBatch(f.batchTable(), rows);
    print.run->setRowWindow(4);
    if (failure == RowUnreadable) {
        afterPrinted(*print.run, 3, [&] {
            QVERIFY(DataStoreFixture::exec(
                QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"Gone\"").arg(f.batchTable())));
        });
    } else if (failure == RecordNotStored) {
        // The disk takes five records, then no more.
        QVERIFY(DataStoreFixture::exec(
            QStringLiteral("CREATE TRIGGER Full BEFORE INSERT ON \"%1\" WHEN (SELECT count(*) "
                           "FROM \"%1\") >= 5 BEGIN SELECT RAISE(FAIL, 'database or disk is "
                           "full'); END")
                .arg(f.queryTable())));
    } else {
        afterPrinted(*print.run, 5, [&] {
            if (spooler)
                QVERIFY(m_scheduler->setAccepting(queue, false));
            else
                f.printers->refuseJobsFrom(f.printers->submitted() + 1);
        });
    }

    PromptAnswerer answers;
    answers.enqueue(true);
    QVERIFY(!print.run->exec());
    const int jobs = jobsTaken();
    QCOMPARE(print.run->printedCount(), jobs);
    const QStringList records = recordsOnDisk(f.queryTable());
    QCOMPARE(records, names.mid(0, failure == RecordNotStored ? jobs - 1 : jobs));
    QCOMPARE(answers.requests().size(), 1);
    const PromptRequest box = answers.requests().first();
    QCOMPARE(box.icon, int(Warning));
    const QStringList detail = box.detail.split('\n');
    QCOMPARE(detail.last(), progress(jobs, int(names.size())));
    switch (failure) {
    case RowUnreadable:
        // Read a window at a time: the row that failed opens a window.
        QVERIFY2(jobs > 0 && jobs < names.size() && jobs % 4 == 0, qPrintable(box.detail));
        QCOMPARE(detail.first(),
                 QStringLiteral("Row %1 of the batch table could not be read.").arg(jobs + 1));
        QVERIFY2(detail.at(1).contains(f.batchTable()), qPrintable(box.detail));
        break;
    case RecordNotStored:
        QCOMPARE(jobs, 6);
        QCOMPARE(box.headline, QString("The print record was not stored!"));
        QCOMPARE(detail.first(),
                 QString("Row 6 was printed, but its print record could not be stored."));
        QVERIFY2(box.detail.contains("database or disk is full"), qPrintable(box.detail));
        break;
    case JobRefused:
        QVERIFY2(jobs >= 5 && jobs < names.size(), qPrintable(box.detail));
        QCOMPARE(detail.first(), QString("The printer %1 could not print the ticket.").arg(queue));
        break;
    }
}

void TestPrintRun::unansweredSpoolerEndsThePrint_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<bool>("restarted");
    QTest::newRow("stopped mid-batch") << true << false;
    QTest::newRow("stopped before a single print") << false << false;
    QTest::newRow("restarted mid-batch") << true << true;
}

// A spooler that stops answering: the print ends once the spooler kept it
// waiting for the time limit, with the box, and the records of the jobs it
// took are on disk while the print waits. One that restarts drops the
// connection: the print ends there and says so.
void TestPrintRun::unansweredSpoolerEndsThePrint()
{
    QFETCH(bool, batch);
    QFETCH(bool, restarted);
    if (!m_scheduler)
        QSKIP(qPrintable(m_schedulerMissing));
    SystemQueue::setAnswerTimeout(2);
    FillInFixture f;
    QVERIFY(f.ready);
    const QStringList names = rowNames(20);
    QVERIFY(insertRows(f, names));
    f.printers.reset();
    static int queues = 0;
    const QString queue = QStringLiteral("Stalled%1").arg(++queues);
    QVERIFY(m_scheduler->addQueue(queue));

    Run print(f, queue);
    std::atomic<int> recordsWhileWaiting{-1};
    std::thread reader;
    const auto stop = [&] {
        QVERIFY(m_scheduler->pause());
        reader = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1000));
            recordsWhileWaiting = int(recordsOnDisk(f.queryTable()).size());
        });
    };
    if (batch) {
        QList<int> rows;
        for (int row = 0; row < names.size(); ++row)
            rows << row;
        print.make().setBatch(f.batchTable(), rows);
        if (restarted)
            afterPrinted(*print.run, 3, [&] { QVERIFY(m_scheduler->restart()); });
        else
            afterPrinted(*print.run, 3, stop);
    } else {
        stop();
        print.make();
    }

    PromptAnswerer answers;
    answers.enqueue(true);
    QVERIFY(!print.run->exec());
    if (reader.joinable())
        reader.join();
    QVERIFY(m_scheduler->resume());
    const int printed = print.run->printedCount();
    QVERIFY(batch ? printed >= 3 && printed < names.size() : printed == 0);
    QCOMPARE(recordsOnDisk(f.queryTable()), names.mid(0, printed));
    if (!restarted)
        QCOMPARE(recordsWhileWaiting.load(), printed);
    // A job the spooler did not answer for may still come through once it
    // runs on.
    QTRY_VERIFY(m_scheduler->jobCount(queue) >= printed);
    QVERIFY(m_scheduler->jobCount(queue) <= printed + (batch ? 1 : 0));
    QCOMPARE(answers.requests().size(), 1);
    const QStringList detail = answers.requests().first().detail.split('\n');
    QCOMPARE(detail.first(), QString("The printer %1 could not print the ticket.").arg(queue));
    if (restarted) {
        // Not the text of a system error that is none ("Success").
        QCOMPARE(detail.size(), 3);
        QCOMPARE(detail.at(1), QString("The connection to the print spooler was lost."));
        QCOMPARE(detail.at(2), progress(printed, int(names.size())));
    } else if (batch) {
        QCOMPARE(detail.size(), 3);
        QCOMPARE(detail.at(1), QString("The print spooler did not answer within 2 seconds. The "
                                       "ticket may still be printed once it answers."));
        QCOMPARE(detail.at(2), progress(printed, int(names.size())));
    } else {
        QCOMPARE(detail.size(), 2);
        QCOMPARE(detail.at(1), QString("The print spooler did not answer within 2 seconds."));
    }
}

QTEST_MAIN(TestPrintRun)
#include "tst_printrun.moc"
