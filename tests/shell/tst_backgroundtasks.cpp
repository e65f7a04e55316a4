#include "DAOFactory.h"
#include "FolderOrderFacade.h"
#include "MainDatabase.h"
#include "ModalDriver.h"
#include "RunnablePrototype.h"
#include "WaitProgressDlg.h"
#include "datastore/DataStoreFixture.h"

#include <QProgressBar>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <memory>

namespace {

// A task the test holds: it publishes its total and counter, runs the
// action on its thread, then waits for the gate when asked to.
class HeldTask : public RunnablePrototype
{
public:
    int totalSteps = 0;
    bool withCounter = true;
    bool fail = false;
    bool held = false;
    std::function<void()> action;
    std::atomic<int> counter{0};
    QSemaphore gate;

protected:
    void work() override
    {
        m_total = totalSteps;
        if (withCounter)
            m_progress = &counter;
        RunnablePrototype::work();
        if (action)
            action();
        if (held)
            gate.acquire();
        m_failed = fail;
        keepFinalProgress();
    }
};

// Holds up the Show event of the widget it watches for longer than the wait
// dialog's first poll interval: a show as slow as on a loaded machine.
class SlowShow : public QObject
{
public:
    explicit SlowShow(QWidget *watched) { watched->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            QThread::msleep(400);
        return false;
    }
};

int runBehindDialog(HeldTask *task, QDialog **shown = nullptr)
{
    WaitProgressDlg dialog(task);
    if (shown)
        *shown = &dialog;
    QThreadPool::globalInstance()->start(task, 0);
    return dialog.exec();
}

} // namespace

class TestBackgroundTasks : public QObject
{
    Q_OBJECT

private slots:
    void endsOnFirstTick_data();
    void endsOnFirstTick();
    void runningTask_data();
    void runningTask();
    void taskPolledWhileShowing();
    void blockingCallToGuiThreadCompletes();
    void taskUsesItsOwnConnection();
    void taskWithoutItsConnectionFails();
};

void TestBackgroundTasks::endsOnFirstTick_data()
{
    QTest::addColumn<bool>("fail");
    QTest::addColumn<int>("result");
    QTest::newRow("done") << false << 1;
    QTest::newRow("failed") << true << -1;
}

void TestBackgroundTasks::endsOnFirstTick()
{
    QFETCH(bool, fail);
    auto *task = new HeldTask;
    task->fail = fail;
    task->totalSteps = 4;
    WaitProgressDlg dialog(task);
    auto *bar = dialog.findChild<QProgressBar *>();
    QThreadPool::globalInstance()->start(task, 0);
    QTEST(dialog.exec(), "result");
    // The bar was never set: the task had finished by the first tick.
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), -1);
}

void TestBackgroundTasks::runningTask_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("withCounter");
    QTest::addColumn<int>("count");
    QTest::newRow("counting") << 7 << true << 3;
    QTest::newRow("total 0: busy bar") << 0 << true << 0;
    QTest::newRow("no counter: value 0") << 5 << false << 0;
}

void TestBackgroundTasks::runningTask()
{
    QFETCH(int, total);
    QFETCH(bool, withCounter);
    QFETCH(int, count);
    auto *task = new HeldTask;
    task->held = true;
    task->totalSteps = total;
    task->withCounter = withCounter;
    task->counter = count;

    bool keptOpen = false;
    onNextModal([&](QDialog *dialog) {
        auto *bar = dialog->findChild<QProgressBar *>();
        QTRY_VERIFY(bar->value() == count && bar->maximum() == total);
        QCOMPARE(bar->minimum(), 0);
        typeKey(dialog, Qt::Key_Escape);
        dialog->close();
        dialog->reject();
        QTest::qWait(350);
        keptOpen = dialog->isVisible();
        task->gate.release();
    });
    WaitProgressDlg dialog(task);
    QThreadPool::globalInstance()->start(task, 0);
    const int result = dialog.exec();
    // Had the dialog closed early, it must still not delete a running task.
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(keptOpen);
    QCOMPARE(result, 1);
}

// Outside an application loop (as in every test) the frameless dialog's
// show() processes events, so a slow show lets the first poll see the
// finished task before exec() has its loop. exec() must still return.
void TestBackgroundTasks::taskPolledWhileShowing()
{
    auto *task = new HeldTask;
    WaitProgressDlg dialog(task);
    SlowShow slowShow(&dialog);
    QThreadPool::globalInstance()->start(task, 0);
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    // Ends a loop that would otherwise wait for ever, so that the test fails.
    bool rescued = false;
    QTimer rescue;
    rescue.setSingleShot(true);
    connect(&rescue, &QTimer::timeout, [&] {
        rescued = true;
        dialog.show();
        dialog.reject();
    });
    rescue.start(30000);
    const int result = dialog.exec();
    QVERIFY2(!rescued, "exec() kept waiting after the dialog had ended");
    QCOMPARE(result, 1);
    QVERIFY(!dialog.isVisible());
}

void TestBackgroundTasks::blockingCallToGuiThreadCompletes()
{
    auto *task = new HeldTask;
    bool ranOnGuiThread = false;
    task->action = [&ranOnGuiThread] {
        QMetaObject::invokeMethod(
            qApp,
            [&ranOnGuiThread] { ranOnGuiThread = QThread::currentThread() == qApp->thread(); },
            Qt::BlockingQueuedConnection);
    };
    QCOMPARE(runBehindDialog(task), 1);
    QVERIFY(ranOnGuiThread);
}

void TestBackgroundTasks::taskUsesItsOwnConnection()
{
    DataStoreFixture fixture;
    QVERIFY(fixture.opened);
    // A transaction left open on the main connection: a task that used that
    // connection could not open its own transaction on it.
    QVERIFY(mainConnection.database().transaction());

    auto *task = new HeldTask;
    QString taskConnectionName;
    bool written = false;
    task->action = [&] {
        taskConnectionName = mainDatabase().connectionName();
        std::unique_ptr<FolderOrderFacade> facade(createFolderOrderFacade());
        written = facade->replaceFolders({"Bank slips", "Receipts"});
    };
    QCOMPARE(runBehindDialog(task), 1);
    QVERIFY(mainConnection.database().rollback());

    QVERIFY(written);
    QVERIFY(!taskConnectionName.isEmpty());
    QVERIFY(taskConnectionName != mainConnection.database().connectionName());
    QVERIFY(!QSqlDatabase::contains(taskConnectionName));
    QCOMPARE(mainDatabase().connectionName(), mainConnection.database().connectionName());
    QCOMPARE(DataStoreFixture::rows("SELECT FolderName FROM FolderOrder ORDER BY OrderOfFolder"),
             QStringList({"Bank slips", "Receipts"}));
}

// The main database's folder is renamed under the open main connection, so
// the task's own connection cannot open the file: the task fails with the
// driver's reason without running, and nothing off the GUI thread gets the
// GUI thread's connection.
void TestBackgroundTasks::taskWithoutItsConnectionFails()
{
    DataStoreFixture fixture;
    QVERIFY(fixture.opened);
    QVERIFY(mainConnection.database().transaction());
    const QString folder = appDirPath;
    const QString moved = folder + QStringLiteral("-moved");
    QVERIFY(QDir().rename(folder, moved));

    HeldTask task;
    bool ran = false;
    task.action = [&] { ran = true; };
    QThreadPool::globalInstance()->start(&task);
    const bool done = QThreadPool::globalInstance()->waitForDone(30000);
    bool offGuiValid = true;
    std::unique_ptr<QThread> thread(
        QThread::create([&] { offGuiValid = mainDatabase().isValid(); }));
    thread->start();
    const bool threadDone = thread->wait(30000);
    QVERIFY(QDir().rename(moved, folder));

    QVERIFY(done && threadDone);
    QVERIFY(task.isFinished());
    QVERIFY(task.isFailed());
    QVERIFY(!ran);
    QVERIFY(!task.connectionError().isEmpty());
    QVERIFY(!offGuiValid);
    // The GUI thread's connection is as it was: its transaction still open.
    QVERIFY(mainConnection.database().rollback());
}

QTEST_MAIN(TestBackgroundTasks)
#include "tst_backgroundtasks.moc"
