/*
 * Drives the old-database import dialog through its own line edit and buttons against a fresh data
 * store for each test, with every prompt answered from a queue instead of by a user. Each test
 * fills the queue, clicks Import, Cancel or the browse button, and then checks which prompts were
 * requested and in what order, whether the dialog is still visible, and what rows the main
 * database holds. A successful import is followed through to the restart it asks for and the
 * backup it leaves. A failed import must leave the database open and both its file and the older
 * backup byte for byte unchanged.
 */
#include "DAOFactory.h"
#include "FolderOrderFacade.h"
#include "ImportFromOldDbDialog.h"
#include "LaunchRecorder.h"
#include "MessageBoxes.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "StartUp.h"
#include "datastore/DataStoreFixture.h"
#include "datastore/OldDatabaseFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestImportFromOldDb : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataStoreFixture> m_store;

    // Files live in the fixture's own folder, so init must have set m_store before this is used.
    QString path(const QString &name) const { return m_store->dir.filePath(name); }

    // Returns the first push button whose shown text matches exactly, in findChildren order, or
    // null when no button matches.
    static QPushButton *button(ImportFromOldDbDialog &dialog, const QString &text)
    {
        for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }

    // If the open fails, QVERIFY returns only from this helper, and QtTest still records the
    // failure against the running test.
    static void writeFile(const QString &file, const QByteArray &bytes)
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    // A missing or unreadable file reads as an empty array instead of failing the test.
    static QByteArray readFile(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Runs the wait dialog for real: the import is done when it returns.
    static QVariant runWaitDialog(const PromptRequest &request) { return request.dialog->exec(); }

    // Takes the first line edit found, so the dialog runs its own checks on whatever text the test
    // typed.
    void importPath(ImportFromOldDbDialog &dialog, const QString &file)
    {
        dialog.findChild<QLineEdit *>()->setText(file);
        QTest::mouseClick(button(dialog, QStringLiteral("Import")), Qt::LeftButton);
    }

    // The user's own database holds one folder before any import.
    static QStringList folders()
    {
        // No ORDER BY is given, but every expected list has a single row, so row order never
        // matters.
        return DataStoreFixture::rows(QStringLiteral("SELECT FolderName FROM FolderOrder"));
    }

private slots:
    // Every test starts from a new store holding only the folder 'Mine'. That lets a test tell an
    // import that replaced the database ('Banks') from one that left it alone.
    void init()
    {
        m_store = std::make_unique<DataStoreFixture>();
        QVERIFY(m_store->opened);
        QVERIFY(DataStoreFixture::exec(
            "INSERT INTO FolderOrder (OrderOfFolder, FolderName) VALUES (0, 'Mine')"));
    }
    void cleanup() { m_store.reset(); }

    void emptyPathAsksForFile()
    {
        PromptAnswerer answers;
        answers.enqueue(true);
        ImportFromOldDbDialog dialog;
        dialog.show();
        importPath(dialog, QString());
        // Exactly one request means no wait dialog was started for the empty path.
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests()[0].headline,
                 QStringLiteral("Please specify a file to import."));
        QVERIFY(dialog.isVisible());
    }

    void textFileIsRefused()
    {
        // The .P17 suffix alone must not be accepted. The content decides, and the database keeps
        // only 'Mine'.
        writeFile(path("notes.P17"), "no database here\nsecond line\n");
        PromptAnswerer answers;
        answers.enqueue(true);
        ImportFromOldDbDialog dialog;
        dialog.show();
        importPath(dialog, path("notes.P17"));
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests()[0].headline,
                 QStringLiteral("This is an invalid file\nPlease specify a file to import."));
        QVERIFY(dialog.isVisible());
        QCOMPARE(folders(), QStringList{QStringLiteral("Mine")});
    }

    void cancelledBrowseEmptiesPath()
    {
        PromptAnswerer answers;
        // An empty string answers the file picker as if it were cancelled, and the path typed
        // earlier must be cleared.
        answers.enqueue(QString());
        ImportFromOldDbDialog dialog;
        dialog.findChild<QLineEdit *>()->setText(QStringLiteral("/somewhere/old.P17"));
        QTest::mouseClick(button(dialog, QStringLiteral("...")), Qt::LeftButton);
        QVERIFY(dialog.findChild<QLineEdit *>()->text().isEmpty());
        // value(0) gives a default request when none was made, so the comparisons below fail
        // instead of indexing past the end.
        const PromptRequest request = answers.requests().value(0);
        QCOMPARE(request.kind, PromptRequest::OpenFileName);
        QCOMPARE(request.filter, QStringLiteral("Files (*.P16 *.P17 )"));
        QCOMPARE(request.path, desktopLocation());
    }

    void cancelRejects()
    {
        ImportFromOldDbDialog dialog;
        dialog.show();
        QTest::mouseClick(button(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    // Ok or not, the program cannot go on with a replaced database: it restarts.
    void importReplacesAndKeepsBackup_data()
    {
        // The answer given to the closing message box. Both rows expect the same replacement and
        // restart.
        QTest::addColumn<bool>("boxAccepted");
        QTest::newRow("Ok") << true;
        QTest::newRow("closed") << false;
    }

    void importReplacesAndKeepsBackup()
    {
        QFETCH(bool, boxAccepted);
        {
            // The fixture is scoped, so it is destroyed before the dialog reads the old file.
            OldDatabaseFixture old(path("old.P17"));
            QVERIFY(old.createTables());
            QVERIFY(old.insert("票据种类表", {{"ID", 7}, {"排序", 0}, {"票据种类", "Banks"}}));
            QVERIFY(old.insert("票据模板表", {{"票据模板ID", 3},
                                              {"票据种类", "Banks"},
                                              {"票据模板名称", "Deposit"},
                                              {"页宽", 210.0}}));
        }
        // A stale backup is written first, so the test can see that it is replaced by the current
        // database rather than kept.
        writeFile(path("GGJQ.cr2.bak"), "an older backup");
        const QByteArray before = readFile(path("GGJQ.cr2"));

        PromptAnswerer answers;
        // The first prompt is the wait dialog, which runs for real so the import has finished when
        // it returns. The second answers the restart notice.
        answers.enqueue(std::function<QVariant(const PromptRequest &)>(runWaitDialog));
        answers.enqueue(boxAccepted);
        ImportFromOldDbDialog dialog;
        dialog.show();
        importPath(dialog, path("old.P17"));

        QCOMPARE(answers.requests().size(), 2);
        QCOMPARE(answers.requests()[0].headline, QStringLiteral("WaitProgressDlg"));
        QCOMPARE(answers.requests()[1].headline,
                 QStringLiteral("Data Imported! Slipwright is going to restart."));
        QVERIFY(answers.requests()[1].detail.contains(QStringLiteral("GGJQ.cr2.bak")));
        QVERIFY(!dialog.isVisible());
        LaunchRecorder launches;
        // Exactly one program must be started: this test binary itself, with no arguments, working
        // in appDirPath.
        restartIfRequested();
        QCOMPARE(launches.launches().size(), 1);
        QCOMPARE(launches.launches()[0].program, QCoreApplication::applicationFilePath());
        QVERIFY(launches.launches()[0].arguments.isEmpty());
        QCOMPARE(launches.launches()[0].workingDirectory, appDirPath);

        // The backup must now equal the pre-import bytes, and the intermediate .bak.new file must
        // be gone. The main database must reopen with an empty result and hold only the imported
        // folder and template.
        QCOMPARE(readFile(path("GGJQ.cr2.bak")), before);
        QVERIFY(!QFile::exists(path("GGJQ.cr2.bak.new")));
        QVERIFY(openMainDatabase().isEmpty());
        QCOMPARE(folders(), QStringList{QStringLiteral("Banks")});
        QCOMPARE(DataStoreFixture::rows(QStringLiteral("SELECT ticketName FROM TicketsTemplate")),
                 QStringList{QStringLiteral("Deposit")});
    }

    void failedImportKeepsDatabaseOpen()
    {
        // The explicit length keeps the bytes after the embedded NUL, which a plain C string would
        // cut off.
        writeFile(path("broken.P17"), QByteArray("not\0an old database", 20));
        writeFile(path("GGJQ.cr2.bak"), "an older backup");
        const QByteArray before = readFile(path("GGJQ.cr2"));
        PromptAnswerer answers;
        answers.enqueue(std::function<QVariant(const PromptRequest &)>(runWaitDialog));
        answers.enqueue(true);
        ImportFromOldDbDialog dialog;
        dialog.show();
        importPath(dialog, path("broken.P17"));

        QCOMPARE(answers.requests().size(), 2);
        QCOMPARE(answers.requests()[1].headline, QStringLiteral("Failed to import!"));
        QCOMPARE(answers.requests()[1].icon, int(Warning));
        QVERIFY(!dialog.isVisible());
        // No restart is asked for, and the open connection still lists only 'Mine'.
        QVERIFY(!isRestartRequested());
        QVERIFY(mainConnection.isOpen());
        std::unique_ptr<FolderOrderFacade> facade(createFolderOrderFacade());
        QCOMPARE(facade->folderNames(), QStringList{QStringLiteral("Mine")});
        QCOMPARE(readFile(path("GGJQ.cr2")), before);
        QCOMPARE(readFile(path("GGJQ.cr2.bak")), QByteArray("an older backup"));
        QVERIFY(!QFile::exists(path("GGJQ.cr2.bak.new")));
    }
};

// QTEST_MAIN makes a full application object, which the shown dialogs need.
QTEST_MAIN(TestImportFromOldDb)
#include "tst_importfromolddb.moc"
