// Copies of the program that start on one folder whose lock nobody can check,
// each a process of its own that claims the folder as main() does and takes
// its answers from the test (tests/window/startupcopy.cpp).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QString question = QStringLiteral("asked Is another copy of the program running?");

// A started copy and all it has said so far.
struct Copy
{
    QProcess process;
    QString said;

    ~Copy()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }

    bool hasSaid(const QString &line)
    {
        said += QString::fromLocal8Bit(process.readAllStandardOutput());
        return said.split(QLatin1Char('\n')).contains(line);
    }
};

qint64 lockHolder(const QString &folder)
{
    QFile lock(QDir(folder).filePath(QStringLiteral("Slipwright.lock")));
    return lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed().toLongLong() : 0;
}

} // namespace

class TestFolderLock : public QObject
{
    Q_OBJECT

private slots:
    void uncheckableLock_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("apart"); // milliseconds between the answers
        const QByteArray empty("");
        const QByteArray garbage("\x7f\x01garbage\n\n");
        QTest::newRow("empty, alone") << empty << 1 << 0;
        QTest::newRow("garbage, alone") << garbage << 1 << 0;
        QTest::newRow("empty, at once") << empty << 2 << 0;
        QTest::newRow("empty, 1 s apart") << empty << 2 << 1000;
        QTest::newRow("garbage, at once") << garbage << 2 << 0;
        QTest::newRow("garbage, 1 s apart") << garbage << 2 << 1000;
    }

    // Every copy asks, every user answers Ok: exactly one copy holds the lock
    // and runs, any other is told that a copy already runs. Copies answered
    // at once race, so that start is run a few times.
    void uncheckableLock()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, copies);
        QFETCH(int, apart);
        const int rounds = copies > 1 && apart == 0 ? 5 : 1;
        for (int round = 0; round < rounds && !QTest::currentTestFailed(); ++round)
            startCopies(content, copies, apart);
    }

private:
    void startCopies(const QByteArray &content, int copies, int apart)
    {
        QTemporaryDir dir;
        {
            QFile lock(dir.filePath(QStringLiteral("Slipwright.lock")));
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(content);
        }
        std::vector<std::unique_ptr<Copy>> started;
        for (int i = 0; i < copies; ++i) {
            started.push_back(std::make_unique<Copy>());
            started.back()->process.start(QStringLiteral(SW_STARTUP_COPY), {dir.path()});
            QVERIFY(started.back()->process.waitForStarted());
        }
        for (auto &copy : started)
            QTRY_VERIFY2_WITH_TIMEOUT(copy->hasSaid(question), qPrintable(copy->said), 20000);
        for (auto &copy : started) {
            copy->process.write("ok\n");
            if (apart > 0)
                QTest::qWait(apart);
        }
        Copy *runner = nullptr;
        for (auto &copy : started) {
            QTRY_VERIFY2_WITH_TIMEOUT(copy->hasSaid(QStringLiteral("runs")) ||
                                          copy->hasSaid(QStringLiteral("refused")),
                                      qPrintable(copy->said), 20000);
            if (!copy->hasSaid(QStringLiteral("runs")))
                continue;
            QVERIFY2(!runner, "two copies run on one folder");
            runner = copy.get();
        }
        QVERIFY(runner);
        QCOMPARE(lockHolder(dir.path()), runner->process.processId());
        for (auto &copy : started) {
            if (copy.get() == runner)
                continue;
            QTRY_COMPARE_WITH_TIMEOUT(copy->process.state(), QProcess::NotRunning, 10000);
            QCOMPARE(copy->process.exitCode(), 2);
            QVERIFY2(copy->hasSaid(QStringLiteral("asked The program is already running!")),
                     qPrintable(copy->said));
        }
        QCOMPARE(runner->process.state(), QProcess::Running);
        runner->process.closeWriteChannel();
        QVERIFY(runner->process.waitForFinished(10000));
        QCOMPARE(runner->process.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestFolderLock)
#include "tst_folderlock.moc"
