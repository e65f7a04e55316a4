/*
 * Drives the ticket export and import handle against a fresh data store in each test, with every
 * file prompt and confirm prompt answered from a PromptAnswerer queue. Each test queues answers in
 * the order the handle will ask for them. It then checks the recorded requests, the files written
 * into a shared temporary folder and the rows left in the main database. Export writes a database
 * file that holds the ticket's template. Import must first pick a file with selectImportFile and
 * only then read or import it. Each test removes the files it writes, because the folder outlives
 * every test.
 */
#include "TicketFileFixture.h"

#include "FileDataStreamHandle.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace TicketFileFixture;

class TestTicketFileHandle : public QObject
{
    Q_OBJECT

private:
    // Owns the main data store for one test; freshInstallation rebuilds it and cleanup drops it.
    std::unique_ptr<DataStoreFixture> m_store;
    // One temporary folder serves the whole test object, so each test deletes the files it leaves
    // there.
    QTemporaryDir m_files;

    QString filePath(const QString &name) const { return m_files.filePath(name); }

    // Gives the test an empty main database, as a first start would. importThroughWaitDialog also
    // calls it partway through, so the import lands in a store that never held the exported
    // ticket.
    void freshInstallation()
    {
        // Resetting first destroys the old store; assigning alone would build the new fixture
        // while the old one is still open.
        m_store.reset();
        m_store = std::make_unique<DataStoreFixture>();
        QVERIFY(m_store->opened);
    }

private slots:
    void init()
    {
        QVERIFY(m_files.isValid());
        freshInstallation();
    }
    void cleanup() { m_store.reset(); }

    // The proposed name is the ticket's, with no way into another folder.
    void cancelledExportWritesNothing()
    {
        // The name holds a slash, a backslash and dots. The proposed path checked below turns each
        // separator into an underscore and keeps the dots, so 'a/..\b' becomes 'a_.._b' on the
        // desktop.
        QCOMPARE(addSlip("Bank", "a/..\\b"), 1);
        const QStringList before = snapshot(mainConnection.database());
        PromptAnswerer answers;
        // An empty file name is the cancel answer to the save dialog.
        answers.enqueue(QString());
        FileDataStreamHandle handle;
        QVERIFY(!handle.exportTicket("Bank", "a/..\\b"));
        QCOMPARE(answers.requests().size(), 1);
        const PromptRequest asked = answers.requests().first();
        QCOMPARE(asked.kind, PromptRequest::SaveFileName);
        QCOMPARE(asked.headline, QString("Export Ticket"));
        QCOMPARE(asked.path, desktopLocation() + "/a_.._b");
        QCOMPARE(asked.filter, QString("Ticket File(*.sw )"));
        // A cancelled export leaves every table of the main database as it was.
        QCOMPARE(snapshot(mainConnection.database()), before);
    }

    void exportThroughWaitDialog_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "name"
                                   << "name.sw";
        // The suffix is added unless the answer already ends in it: 'v1.2' ends in '.2', so it
        // still becomes 'v1.2.sw'.
        QTest::newRow("a ticket's own dot") << "v1.2"
                                            << "v1.2.sw";
        QTest::newRow("suffix given") << "slip.sw"
                                      << "slip.sw";
    }

    void exportThroughWaitDialog()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QCOMPARE(addSlip("Bank", "Slip"), 1);
        PromptAnswerer answers;
        answers.enqueue(filePath(answer));
        FileDataStreamHandle handle;
        QVERIFY(handle.exportTicket("Bank", "Slip"));
        QVERIFY(QFile::exists(filePath(written)));
        // The written file is itself a database, and its template table holds only the exported
        // ticket.
        QCOMPARE(FileDatabase(filePath(written)).rows("SELECT ticketName FROM TicketsTemplate"),
                 QStringList({"Slip"}));
        // Removing the file stops the next data row from finding it already there.
        QVERIFY(QFile::remove(filePath(written)));
    }

    void importThroughWaitDialog()
    {
        QCOMPARE(addSlip("Bank", "Slip"), 1);
        const QString path = filePath("slip.sw");
        {
            // The braces end the export's answerer and handle before the store is replaced.
            PromptAnswerer answers;
            answers.enqueue(path);
            QVERIFY(FileDataStreamHandle().exportTicket("Bank", "Slip"));
        }
        freshInstallation();
        PromptAnswerer answers;
        answers.enqueue(path);
        FileDataStreamHandle handle;
        QVERIFY(handle.selectImportFile());
        QCOMPARE(answers.requests().first().kind, PromptRequest::OpenFileName);
        QCOMPARE(answers.requests().first().filter, QString("Ticket Files(*.sw *.S16 *.S17 )"));
        QCOMPARE(handle.filePath(), path);
        const TicketsTemplate read = handle.readFileTemplate();
        QCOMPARE(read.ticketName(), QString("Slip"));
        // A template read from a file carries id -1, because it has no row in the main database
        // yet.
        QCOMPARE(read.id(), -1);
        // Importing into folder 'Theirs' in the empty store gives the ticket id 1 there.
        QVERIFY(handle.importTicket("Theirs", QString()));
        QCOMPARE(mainRows("SELECT id, folderName, ticketName FROM TicketsTemplate"),
                 QStringList({"1|Theirs|Slip"}));
        QVERIFY(QFile::remove(path));
    }

    void refusedAndCancelledChoice()
    {
        const QString path = filePath("newer.sw");
        {
            // The file holds only a SystemVersion table with databaseVer '2', and the scope closes
            // it before the handle opens it.
            FileDatabase file(path);
            QVERIFY(file.exec("CREATE TABLE SystemVersion ( id INTEGER PRIMARY KEY "
                              "AUTOINCREMENT,majorVer VARCHAR(5),minorVer VARCHAR(5),revisedVer "
                              "VARCHAR(5),databaseVer VARCHAR(5) )"));
            QVERIFY(file.exec("INSERT INTO SystemVersion (databaseVer) VALUES ('2')"));
        }
        PromptAnswerer answers;
        // The first pick is cancelled; the second chooses the file, which the handle then refuses.
        answers.enqueue(QString());
        answers.enqueue(path);
        FileDataStreamHandle handle;
        QVERIFY(!handle.selectImportFile());
        QCOMPARE(handle.filePath(), QString());
        QVERIFY(!handle.selectImportFile());
        // A refused file still leaves its path recorded in the handle, while a cancelled pick
        // leaves the path empty.
        QCOMPARE(handle.filePath(), path);
        QVERIFY(QFile::remove(path));
    }

    // Old ticket files by their suffix as written; the old template table is
    // only found on the old route.
    void oldFileRoute_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("old");
        // Only the upper-case suffixes take the old route, even .S18, which the import filter does
        // not list. The lower-case '.s16' is opened as a database and yields no ticket.
        QTest::newRow(".S16") << ".S16" << true;
        QTest::newRow(".S18") << ".S18" << true;
        QTest::newRow(".s16 is an SQLite ticket file") << ".s16" << false;
    }

    void oldFileRoute()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, old);
        const QString path = filePath("cheque" + suffix);
        QVERIFY(makeOldTicketFile(path, {"Cheque"}));
        PromptAnswerer answers;
        answers.enqueue(path);
        FileDataStreamHandle handle;
        QVERIFY(handle.selectImportFile());
        // Off the old route the template comes back with an empty name and the import fails,
        // leaving the main table empty.
        QCOMPARE(handle.readFileTemplate().ticketName(), old ? QString("Cheque") : QString());
        QCOMPARE(handle.importTicket("Theirs", QString()), old);
        QCOMPARE(mainRows("SELECT folderName, ticketName FROM TicketsTemplate"),
                 old ? QStringList({"Theirs|Cheque"}) : QStringList());
        QVERIFY(QFile::remove(path));
    }
};

QTEST_MAIN(TestTicketFileHandle)
#include "tst_ticketfilehandle.moc"
