/*
 * Checks the start-up steps against a temporary application folder: the screen-width scale factor,
 * style sheet, palette and font, which translation files load for each language option, reading
 * settings into the shared globals, the error text of a damaged main database, and claiming the
 * folder through a lock file. The steps work on globals such as appDirPath, languageOption and
 * currentPrintSolution, so tests that move appDirPath restore it, and settings are written with
 * QSettings into the temporary Settings.ini before ApplicationSettings reads them. PromptAnswerer
 * answers any question a step asks and records it for checking.
 */
#include "ApplicationSettings.h"
#include "MainDatabase.h"
#include "PromptAnswerer.h"
#include "ShellGlobals.h"
#include "StartUp.h"
#include "TranslationFixture.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLockFile>
#include <QPalette>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString probe(const char *text)
{
    // Translates in the Probe context, so the result shows which installed translator, if any,
    // holds the key.
    return QCoreApplication::translate("Probe", text);
}

} // namespace

class TestStartUp : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The temporary folder becomes the application folder, with an empty translations folder
        // that writeChineseFiles fills.
        appDirPath = m_dir.path();
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("translations")));
    }

    void scaleFactor_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("factor");
        QTest::newRow("1920") << 1920 << 1.0;
        // The factor is width divided by 1920, capped at 1: 1366 / 1920 = 0.711458..., 1280 / 1920
        // = 2/3, 960 / 1920 = 0.5, and 2560 stays at 1.
        QTest::newRow("1366") << 1366 << 0.711458333333333;
        QTest::newRow("1280") << 1280 << 0.666666666666667;
        QTest::newRow("960") << 960 << 0.5;
        QTest::newRow("2560 stays 1") << 2560 << 1.0;
    }

    void scaleFactor()
    {
        QFETCH(int, width);
        QFETCH(double, factor);
        // Compared within 1e-12 rather than exactly, since the expected values are rounded
        // decimals.
        QVERIFY(qAbs(scaleFactorForWidth(width) - factor) < 1e-12);
    }

    void appearance()
    {
        setupAppearance();
        QCOMPARE(
            qApp->styleSheet(),
            QStringLiteral(
                "QMenu{border: 1px solid #C8C8C8; font: 14px; background-color: white; padding: "
                "5px 0px 5px 0px;}QMenu::item{color: #686868; padding: 3px 15px 3px 25px; margin: "
                "1px 3px 1px 12px;}QMenu::item:selected:enabled{background-color: #F2F7FA; color: "
                "#686868; border-radius: 5px;}QMenu::item:selected:!enabled{background-color: "
                "#f7f7f7; color: #bebebe; border-radius: 5px;}QMenu::item:pressed:enabled{"
                "background-color: #E8F0F6; color: #686868; border-radius: "
                "5px;}QMenu::separator{margin: 0px 5px 0px 5px;}QLineEdit{border: 1px solid "
                "#D9D9D9; border-radius: 3px;}QLineEdit:focus{border: 1px solid #4BA6F1; "
                "border-radius: 3px;}QToolTip{color: #FFFFFF; background-color: #E74C3C; padding: "
                "2px; border-radius: 3px;}"));
        const QPalette palette = QApplication::palette();
        for (QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            // The highlight colours must be the same in all three colour groups, while the window
            // colour must stay what a default palette gives.
            QCOMPARE(palette.brush(group, QPalette::Highlight), QBrush(QColor(0xEA, 0xEA, 0xEA)));
            QCOMPARE(palette.brush(group, QPalette::HighlightedText),
                     QBrush(QColor(0x40, 0x40, 0x40)));
        }
        QCOMPARE(palette.color(QPalette::Window), QPalette().color(QPalette::Window));
        // The requested family stays as named, whatever is installed.
        QCOMPARE(QApplication::font().family(), QStringLiteral("思源黑体 CN Medium"));
        // The program font falls back to an installed family through the substitutions.
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Noto Sans CJK SC"));
    }

    // Translators cannot be taken back out: the untranslated cases run first.
    void languagesWithoutTranslation_data()
    {
        QTest::addColumn<int>("option");
        QTest::newRow("English: none installed") << 1;
        QTest::newRow("Japanese: files missing") << 2;
    }

    void languagesWithoutTranslation()
    {
        QFETCH(int, option);
        // The Chinese files are present too, so the missing translation comes from the option
        // itself and not from absent files.
        writeChineseFiles();
        setLanguageOption(option);
        ApplicationSettings settings;
        setupLanguage(settings);
        // The option is read back unchanged into the global, and neither the probe nor the window
        // title is translated.
        QCOMPARE(languageOption, option);
        QCOMPARE(probe("Shared"), QStringLiteral("Shared"));
        QCOMPARE(mainWindowTitle(), QStringLiteral("Slipwright 02.03.01.05"));
    }

    void lastInstalledFileWins()
    {
        writeChineseFiles();
        setLanguageOption(0);
        ApplicationSettings settings;
        setupLanguage(settings);
        QCOMPARE(languageOption, 0);
        // Qt consults translators from the last installed backward, so Shared resolving to the
        // TextControl text shows that file went in last; each "only" key proves its own file was
        // installed at all.
        QCOMPARE(probe("Shared"), QStringLiteral("from TextControl"));
        QCOMPARE(probe("Basic only"), QStringLiteral("basic"));
        QCOMPARE(probe("Lang only"), QStringLiteral("lang"));
        QCOMPARE(probe("Control only"), QStringLiteral("control"));
        // The program name in the title comes from the QObject context of the LANG file.
        QCOMPARE(mainWindowTitle(), QStringLiteral("票据 02.03.01.05"));
    }

    void settingsIntoGlobals()
    {
        {
            // The inner scope ends the writing ApplicationSettings before a fresh one reads, so
            // the values must come back from the stored settings.
            ApplicationSettings settings;
            settings.addPrintSolution({QStringLiteral("Printer A"), 12.5, -3});
            settings.addPrintSolution({QStringLiteral("Printer B"), 1, 2});
            settings.setDefaultPrintSolution(QStringLiteral("Printer B"));
            settings.setDontShowUpdateInfo(true);
        }
        ApplicationSettings settings;
        readPrintSolutions(settings);
        readUpdateFlag(settings);
        // Names keep insertion order, and the default solution's offsets 1 and 2 become the
        // current ones.
        QCOMPARE(printSolutionNameList,
                 (QStringList{QStringLiteral("Printer A"), QStringLiteral("Printer B")}));
        QCOMPARE(currentPrintSolution.printerName, QStringLiteral("Printer B"));
        QCOMPARE(currentPrintSolution.leftMm, 1.0);
        QCOMPARE(currentPrintSolution.topMm, 2.0);
        QVERIFY(dontShowUpdateInfo);
    }

    // The database's own reason comes with the failed step, as the user
    // would need it to mend the folder.
    void damagedDatabaseSaysWhy()
    {
        QTemporaryDir dir;
        const QString kept = appDirPath;
        // A fresh folder lets prepareMainDatabase create the database; an empty return means
        // success.
        appDirPath = dir.path();
        QVERIFY(prepareMainDatabase().isEmpty());
        // The table's pages and its index's, which a count may read instead.
        QSqlQuery query(mainConnection.database());
        QVERIFY(query.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE tbl_name = "
                                          "'SystemLogin'")));
        QList<qint64> pages;
        while (query.next())
            pages << query.value(0).toLongLong();
        QVERIFY(!pages.isEmpty());
        QVERIFY(query.exec(QStringLiteral("PRAGMA page_size")) && query.next());
        const qint64 pageSize = query.value(0).toLongLong();
        // The statement is finished before the connection closes, so no query still holds it open.
        query.finish();
        closeMainDatabase();
        {
            QFile file(dir.filePath(QStringLiteral("GGJQ.cr2")));
            QVERIFY(file.open(QIODevice::ReadWrite));
            for (qint64 page : pages) {
                // SQLite numbers pages from 1, so page n starts at (n - 1) * pageSize; filling it
                // with 0xff bytes destroys that b-tree page.
                QVERIFY(file.seek((page - 1) * pageSize));
                file.write(QByteArray(int(pageSize), '\xff'));
            }
        }
        const QString reason = prepareMainDatabase();
        closeMainDatabase();
        // The global is restored before the check, so a failure does not leave later tests on this
        // temporary folder.
        appDirPath = kept;
        // The reason must open with the failed step and carry SQLite's own "malformed" wording.
        QVERIFY2(reason.startsWith(QStringLiteral("The default login cannot be stored.\n")) &&
                     reason.contains(QStringLiteral("malformed")),
                 qPrintable(reason));
    }

    void folderLock_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: the one a live lock wrote
        QTest::addColumn<bool>("held");          // by a live lock here
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("says");
        const int taken = int(FolderLock::Taken);
        const int kept = int(FolderLock::LeftInPlace);
        const int running = int(FolderLock::HeldByRunningCopy);
        const QString damaged = QStringLiteral("The lock file is empty or damaged.");
        // The contents follow QLockFile's layout of process id, application name and host name,
        // one per line.
        const QByteArray otherHost("4242\nSlipwright\nother-pc\n");
        const QString named = QStringLiteral("on the computer \"other-pc\"");
        // Rows pair a damaged or foreign lock with a yes or no answer; the last has a live lock in
        // this process and expects no question.
        QTest::newRow("empty, taken over") << QByteArray("") << false << true << taken << damaged;
        QTest::newRow("garbage, kept")
            << QByteArray("\x7f\x01garbage\n\n") << false << false << kept << damaged;
        QTest::newRow("another host, taken over") << otherHost << false << true << taken << named;
        QTest::newRow("another host, kept") << otherHost << false << false << kept << named;
        QTest::newRow("another host, still held") << otherHost << true << true << running << named;
        QTest::newRow("live process here") << QByteArray() << true << false << running << QString();
    }

    // A lock whose owner cannot be checked is the user's call, with what the
    // file tells of it; a live copy on this computer is refused unasked, and
    // a lock that its owner still holds is never taken, whatever the answer.
    void folderLock()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, held);
        QFETCH(bool, answer);
        QFETCH(int, result);
        QFETCH(QString, says);
        const QString path = applicationLockPath();
        // Starts with no lock file; when held is set, the second QLockFile takes it first.
        QFile::remove(path);
        QLockFile live(path);
        if (held)
            QVERIFY(live.tryLock(0));
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
            file.close();
            // Reopened without truncating so setFileTime has an open file; a time three hours and
            // a minute back keeps the age above three full hours, giving "It is 3 hours old."
            QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Append));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3 * 3600 - 60),
                                     QFileDevice::FileModificationTime));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file as it stood is kept to prove a refused lock leaves it untouched.
        const QByteArray before = file.readAll();
        file.close();
        PromptAnswerer answers;
        // An answer is queued only when a question is expected; zero requests then prove the live
        // case is refused unasked.
        if (!says.isEmpty())
            answers.enqueue(answer);
        QLockFile lock(path);
        QCOMPARE(int(lockApplicationFolder(lock)), result);
        // The lock is held only when it was taken, and then its first line is this process's id.
        QCOMPARE(lock.isLocked(), result == int(FolderLock::Taken));
        QCOMPARE(answers.requests().size(), says.isEmpty() ? 0 : 1);
        if (!says.isEmpty()) {
            const PromptRequest question = answers.requests().first();
            QCOMPARE(question.headline, QStringLiteral("Is another copy of the program running?"));
            QVERIFY(question.withCancel);
            QVERIFY2(question.detail.contains(says), qPrintable(question.detail));
            QVERIFY2(question.detail.contains(QStringLiteral("It is 3 hours old.")),
                     qPrintable(question.detail));
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        if (result == int(FolderLock::Taken))
            QCOMPARE(stored.split('\n').first().toLongLong(), QCoreApplication::applicationPid());
        else
            QCOMPARE(stored, before);
        file.close();
        lock.unlock();
        live.unlock();
        QFile::remove(path);
    }

    void unwritableFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no such folder") << QStringLiteral("missing");
        QTest::newRow("a file") << QStringLiteral("file");
        QTest::newRow("read-only folder") << QStringLiteral("read-only");
    }

    // A folder that takes no lock file is said so, and the start ends there.
    void unwritableFolder()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("folder"));
        if (kind == QLatin1String("file")) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("read-only")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            QFile probe(folder + QStringLiteral("/probe"));
            // Some users, such as root on Unix, write despite the permission bits; the probe
            // detects that and skips the row.
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("this user writes in read-only folders");
            }
        }
        const QString kept = appDirPath;
        appDirPath = folder;
        PromptAnswerer answers;
        // One answer is queued for the single message; claimApplicationFolder must then return
        // false without holding the lock.
        answers.enqueue(true);
        QLockFile lock(applicationLockPath());
        const bool runs = claimApplicationFolder(lock);
        // Restored before any check so a failure does not leave the global on the temporary
        // folder.
        appDirPath = kept;
        QVERIFY(!runs);
        QVERIFY(!lock.isLocked());
        QCOMPARE(answers.requests().size(), 1);
        const PromptRequest told = answers.requests().first();
        QCOMPARE(told.headline, QStringLiteral("The folder takes no files!"));
        // The message names the folder with native separators.
        QVERIFY2(told.detail.contains(QDir::toNativeSeparators(folder)), qPrintable(told.detail));
    }

    // A default solution with offsets no sheet holds is not used, and said so.
    void refusedDefaultSolution()
    {
        {
            QSettings file(m_dir.filePath(QStringLiteral("Settings.ini")), QSettings::IniFormat);
            // Solution keys are the hex of the name under PrintSolution, and nan;inf stores
            // non-finite offsets.
            file.setValue(QStringLiteral("PrintSolution/") + QByteArray("Office").toHex(),
                          QStringLiteral("nan;inf"));
            file.setValue(QStringLiteral("DefaultPrintSolution/defaultSolution"),
                          QStringLiteral("Office"));
        }
        // A solution is set beforehand, so the test proves the refusal clears it rather than
        // leaving it in place.
        currentPrintSolution = PrintSolutionParam{QStringLiteral("Earlier"), 10, 10};
        PromptAnswerer answers;
        answers.enqueue(true);
        ApplicationSettings settings;
        readPrintSolutions(settings);
        QVERIFY(currentPrintSolution.printerName.isEmpty());
        QCOMPARE(currentPrintSolution.leftMm, 0.0);
        QVERIFY(!printSolutionNameList.contains(QStringLiteral("Office")));
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().headline,
                 QStringLiteral("The default print solution cannot be used."));
        QVERIFY(answers.requests().first().detail.contains(QStringLiteral("Office")));
        // The file is removed so later tests read no Office solution.
        QFile::remove(m_dir.filePath(QStringLiteral("Settings.ini")));
    }

private:
    void setLanguageOption(int option)
    {
        QSettings settings(m_dir.filePath(QStringLiteral("Settings.ini")), QSettings::IniFormat);
        // Writes the option into the temporary Settings.ini that ApplicationSettings reads.
        settings.setValue(QStringLiteral("Language/languageOption"), option);
    }

    void writeChineseFiles()
    {
        const QString folder = m_dir.filePath(QStringLiteral("translations"));
        // The last file's presence means all three were written, so later calls reuse them.
        if (QFile::exists(folder + QStringLiteral("/Chinese_TextControl.qm")))
            return;
        // Shared appears in all three files to expose which translator wins; each "only" key lives
        // in one file.
        QVERIFY(writeTranslation(folder, QStringLiteral("Chinese_basic"),
                                 {{"Probe", {{"Shared", "from basic"}, {"Basic only", "basic"}}}}));
        QVERIFY(writeTranslation(folder, QStringLiteral("Chinese_LANG"),
                                 {{"Probe", {{"Shared", "from LANG"}, {"Lang only", "lang"}}},
                                  {"QObject", {{"Slipwright", "票据"}}}}));
        QVERIFY(writeTranslation(
            folder, QStringLiteral("Chinese_TextControl"),
            {{"Probe", {{"Shared", "from TextControl"}, {"Control only", "control"}}}}));
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
