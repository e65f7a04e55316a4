// The program as a process: copied into a temporary folder (its libraries are
// found through the build's run path) and started there, offscreen and on a
// real X display, never writing into the build folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Kept in sorted order because freshFolder sorts the names read from sqlite_master before
// comparing, with sqlite_sequence filtered out there; a table the program adds must go in at its
// sorted place.
const QStringList fixedTables{"AccountSetting", "FolderOrder",    "InfoSort",
                              "InfoSummary",    "SystemLogin",    "SystemVersion",
                              "TicketsDetail",  "TicketsTemplate"};

// One connection per call, removed again, so the program's file is not held open.
template <typename F> auto withDatabase(const QString &path, F work)
{
    const QString name = QStringLiteral("probe%1").arg(quintptr(&work));
    // Default-constructed and returned unchanged when the file cannot be opened, so rowsOf then
    // gives an empty list, just as for a query that finds nothing.
    decltype(work(std::declval<QSqlDatabase &>())) result;
    {
        // The handle lives only inside this block so that no QSqlDatabase object for the
        // connection remains when removeDatabase runs, which Qt expects.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open())
            result = work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// Returns each row as its fields joined with '|', so a row holding 1 and "02" becomes "1|02" and a
// COUNT(*) query gives one entry such as "1"; a failing query, such as one on a table not yet
// created, gives no rows, which the polling checks read as "not ready yet".
QStringList rowsOf(const QString &path, const QString &sql)
{
    return withDatabase(path, [&](QSqlDatabase &db) {
        QStringList rows;
        QSqlQuery query(db);
        if (!query.exec(sql))
            return rows;
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields << query.value(i).toString();
            rows << fields.join(QLatin1Char('|'));
        }
        return rows;
    });
}

} // namespace

// Each test starts its own copy of the program and checks what it leaves in its folder; the xcb
// runs share the one Xvfb server started in initTestCase and stopped in cleanupTestCase.
class TestStartUpProcess : public QObject
{
    Q_OBJECT

private:
    QString m_xDisplay;
    QProcess m_xServer;

    // A copy of the program in a fresh folder.
    static QString installProgram(const QTemporaryDir &dir)
    {
        // QFile::copy refuses an existing target, so each temporary folder holds one copy; an
        // empty return makes the caller's QVERIFY fail.
        const QString target = dir.filePath(QStringLiteral("Slipwright"));
        if (!QFile::copy(QStringLiteral(SW_PROGRAM), target))
            return QString();
        return target;
    }

    // Starts from the test's own environment and sets only the platform, adding DISPLAY for xcb so
    // that run talks to the private Xvfb server.
    QProcessEnvironment environmentFor(const QString &platform) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (platform == QLatin1String("xcb"))
            env.insert(QStringLiteral("DISPLAY"), m_xDisplay);
        return env;
    }

    bool platformAvailable(const QString &platform) const
    {
        return platform != QLatin1String("xcb") || !m_xDisplay.isEmpty();
    }

    // Starts the program, waits until its version row exists or it has stopped, then requires that
    // it is still alive a second later before ending it; QVERIFY failures return only from this
    // helper, so callers check currentTestFailed.
    void runUntilUp(const QString &program, const QString &platform)
    {
        QProcess process;
        process.setProcessEnvironment(environmentFor(platform));
        process.setWorkingDirectory(QFileInfo(program).path());
        process.start(program, QStringList());
        QVERIFY(process.waitForStarted());
        const QString database = QFileInfo(program).dir().filePath(QStringLiteral("GGJQ.cr2"));
        // The version row is written once the main window is built.
        QTRY_VERIFY_WITH_TIMEOUT(
            !rowsOf(database, QStringLiteral("SELECT * FROM SystemVersion")).isEmpty() ||
                process.state() == QProcess::NotRunning,
            30000);
        // waitForFinished returning true here means the program ended on its own, whether it
        // crashed early or quit right after writing the row, and its error output becomes the
        // failure message.
        QVERIFY2(!process.waitForFinished(1000), process.readAllStandardError().constData());
        process.terminate();
        QVERIFY(process.waitForFinished(10000));
    }

private slots:
    // -displayfd 1 makes Xvfb choose a free display and write its number on standard output once
    // it is ready; -nolisten tcp keeps the server off the network.
    void initTestCase()
    {
        // A private X server for the runs on a real display.
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        // Without Xvfb the display stays empty, so the xcb row and narrowerThanTheScreen skip
        // instead of failing.
        if (xvfb.isEmpty())
            return;
        m_xServer.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                               QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp")});
        QVERIFY(m_xServer.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(m_xServer.canReadLine(), 20000);
        m_xDisplay = QStringLiteral(":") + QString::fromLatin1(m_xServer.readLine()).trimmed();
    }

    void cleanupTestCase()
    {
        if (m_xServer.state() != QProcess::NotRunning) {
            m_xServer.terminate();
            m_xServer.waitForFinished(10000);
        }
    }

    void freshFolder_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::newRow("offscreen") << QStringLiteral("offscreen");
        QTest::newRow("X display") << QStringLiteral("xcb");
    }

    // Two starts on one folder: the first creates the database, the second opens the existing one;
    // after each, the same tables, one version row and one login row must be found, so a restart
    // must not add rows.
    void freshFolder()
    {
        QFETCH(QString, platform);
        if (!platformAvailable(platform))
            QSKIP("Xvfb is not installed");
        QTemporaryDir dir;
        const QString program = installProgram(dir);
        QVERIFY(!program.isEmpty());
        const QString database = dir.filePath(QStringLiteral("GGJQ.cr2"));

        for (int run = 0; run < 2; ++run) {
            runUntilUp(program, platform);
            // A failed QVERIFY inside runUntilUp only left that helper, so the test has to stop
            // here itself.
            if (QTest::currentTestFailed())
                return;
            // sqlite_sequence is created by SQLite itself for AUTOINCREMENT tables, so it is not
            // counted among the program's tables.
            QStringList tables =
                rowsOf(database, QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                "'table' AND name <> 'sqlite_sequence'"));
            tables.sort();
            QCOMPARE(tables, fixedTables);
            QCOMPARE(rowsOf(database, QStringLiteral("SELECT * FROM SystemVersion")),
                     QStringList{QStringLiteral("1|02|03|01|1")});
            QCOMPARE(rowsOf(database, QStringLiteral("SELECT COUNT(*) FROM SystemLogin")),
                     QStringList{QStringLiteral("1")});
        }
    }

    // On a 1366 x 768 screen the window can be put beside another one: its
    // minimum width (as the window manager learns it) is at most 1024 px.
    void narrowerThanTheScreen()
    {
        const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
        const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
        if (m_xDisplay.isEmpty() || xwininfo.isEmpty() || xprop.isEmpty())
            QSKIP("Xvfb or the X utilities are not installed");
        QTemporaryDir dir;
        const QString program = installProgram(dir);
        QVERIFY(!program.isEmpty());
        QProcess process;
        process.setProcessEnvironment(environmentFor(QStringLiteral("xcb")));
        process.start(program, QStringList());
        QVERIFY(process.waitForStarted());
        // Runs an X utility against the private display and returns its output, or an empty string
        // after a ten-second timeout, which the polling below treats as not found yet.
        auto x = [this](const QString &tool, const QStringList &arguments) {
            QProcess run;
            run.start(tool, QStringList{QStringLiteral("-display"), m_xDisplay} + arguments);
            return run.waitForFinished(10000) ? QString::fromLocal8Bit(run.readAllStandardOutput())
                                              : QString();
        };
        // xwininfo -tree lists each window as its hex id followed by its quoted title; this
        // captures the id of the window whose title starts with the given text.
        const QRegularExpression window(QStringLiteral("(0x[0-9a-f]+) \"Slipwright 02"));
        QString id;
        // The assignment inside the condition keeps the last captured id; the loop ends on a match
        // or once the program has stopped, and the QVERIFY2 below tells the two apart.
        QTRY_VERIFY_WITH_TIMEOUT(
            !(id = window.match(x(xwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")}))
                       .captured(1))
                    .isEmpty() ||
                process.state() == QProcess::NotRunning,
            30000);
        QVERIFY2(!id.isEmpty(), process.readAllStandardError().constData());
        // xprop prints the hints as text such as "minimum size: 900 by 600"; the first number is
        // the width the window manager is given, so 900 passes and 1100 would fail.
        const QRegularExpressionMatch minimum =
            QRegularExpression(QStringLiteral("minimum size: (\\d+) by (\\d+)"))
                .match(x(xprop, {QStringLiteral("-id"), id, QStringLiteral("WM_NORMAL_HINTS")}));
        QVERIFY(minimum.hasMatch());
        const int width = minimum.captured(1).toInt();
        QVERIFY2(width > 0 && width <= 1024, qPrintable(minimum.captured(0)));
        process.terminate();
        QVERIFY(process.waitForFinished(10000));
    }

    // A second copy on the folder of a running one says so and ends without
    // touching the database; once the first copy was killed, its lock is
    // stale and the next start takes it over.
    void oneCopyPerFolder()
    {
        QTemporaryDir dir;
        const QString program = installProgram(dir);
        QVERIFY(!program.isEmpty());
        const QString database = dir.filePath(QStringLiteral("GGJQ.cr2"));
        QProcess first;
        first.setProcessEnvironment(environmentFor(QStringLiteral("offscreen")));
        first.start(program, QStringList());
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            !rowsOf(database, QStringLiteral("SELECT * FROM SystemVersion")).isEmpty(), 30000);
        QFile file(database);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Bytes and modification time are kept to prove the second copy neither writes nor
        // rewrites the file.
        const QByteArray stored = file.readAll();
        file.close();
        const QDateTime modified = QFileInfo(database).lastModified();

        QProcess second;
        second.setProcessEnvironment(environmentFor(QStringLiteral("offscreen")));
        second.start(program, QStringList());
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        // The refusal is a normal exit with a nonzero code, its message must name the folder that
        // is taken, and the first copy must keep running.
        QVERIFY(second.exitCode() != 0);
        const QString refusal = QString::fromLocal8Bit(second.readAllStandardError());
        QVERIFY(refusal.contains(QStringLiteral("Another copy of the program")));
        QVERIFY(refusal.contains(dir.path()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);
        file.close();
        QCOMPARE(QFileInfo(database).lastModified(), modified);
        QCOMPARE(first.state(), QProcess::Running);

        // kill gives the first copy no chance to clean up, so its lock file stays behind as a
        // stale one, as the next check confirms.
        first.kill();
        QVERIFY(first.waitForFinished(10000));
        const QString lockPath = dir.filePath(QStringLiteral("Slipwright.lock"));
        QVERIFY(QFile::exists(lockPath));
        QProcess third;
        third.setProcessEnvironment(environmentFor(QStringLiteral("offscreen")));
        third.start(program, QStringList());
        QVERIFY(third.waitForStarted());
        // The lock file names the process that holds it.
        auto holder = [&] {
            QFile lock(lockPath);
            return lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed().toLongLong() : 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            holder() == third.processId() || third.state() == QProcess::NotRunning, 30000);
        // Still running means the third copy took the stale lock over instead of refusing like the
        // second.
        QCOMPARE(third.state(), QProcess::Running);
        third.terminate();
        QVERIFY(third.waitForFinished(10000));
    }

    // Without a screen nobody can say whether the copy that wrote an
    // unreadable lock still runs: the start ends, says why, and leaves the
    // folder as it was.
    void uncheckableLockWithoutScreen()
    {
        QTemporaryDir dir;
        const QString program = installProgram(dir);
        QVERIFY(!program.isEmpty());
        const QString lockPath = dir.filePath(QStringLiteral("Slipwright.lock"));
        {
            // An empty lock file holds no process id to check.
            QFile lock(lockPath);
            QVERIFY(lock.open(QIODevice::WriteOnly));
        }
        QProcess process;
        process.setProcessEnvironment(environmentFor(QStringLiteral("offscreen")));
        process.start(program, QStringList());
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // Exit code 2 keeps this case apart from the unusable database, which ends with 1.
        QCOMPARE(process.exitCode(), 2);
        const QString said = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(said.contains(QStringLiteral("cannot be checked")) && said.contains(lockPath),
                 qPrintable(said));
        QCOMPARE(QFileInfo(lockPath).size(), 0);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("GGJQ.cr2"))));
    }

    void unusableDatabase_data()
    {
        QTest::addColumn<bool>("directory");
        QTest::newRow("directory") << true;
        QTest::newRow("text file") << false;
    }

    void unusableDatabase()
    {
        QFETCH(bool, directory);
        QTemporaryDir dir;
        const QString program = installProgram(dir);
        QVERIFY(!program.isEmpty());
        const QString database = dir.filePath(QStringLiteral("GGJQ.cr2"));
        const QByteArray text("These are notes, not a database.\n");
        // Either way the path holds something that is not a database, and the program must fail
        // and leave it exactly as it was.
        if (directory) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("GGJQ.cr2")));
        } else {
            QFile file(database);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        }

        QProcess process;
        process.setProcessEnvironment(environmentFor(QStringLiteral("offscreen")));
        process.start(program, QStringList());
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(QString::fromLocal8Bit(process.readAllStandardError()).contains(database));
        if (directory) {
            QVERIFY(QFileInfo(database).isDir());
            // Hidden entries count too, so no file at all may appear inside the folder.
            QVERIFY(QDir(database).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        } else {
            QFile file(database);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), text);
        }
        // QDir::Files leaves out the folder itself, so any file the program leaves behind, its
        // lock included, makes the count too high.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(),
                 directory ? 1 : 2); // the program, and the untouched file
    }
};

// The test needs no GUI of its own; each program it starts gets its platform through
// QT_QPA_PLATFORM.
QTEST_GUILESS_MAIN(TestStartUpProcess)
#include "tst_startupprocess.moc"
