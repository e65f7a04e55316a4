/*
 * Drives the import of an old ticket database into the application's SQLite store and checks the
 * result table by table. Each test starts from a fresh DataStoreFixture holding one folder named
 * Mine and builds an old file next to it with OldDatabaseFixture. It then runs
 * OldDatabaseImporter, or the two DAOs directly on a LegacySource. Success is judged by the rows
 * and column lists read back through DataStoreFixture. Failure is judged by run returning false,
 * by where the progress counter stopped, and by the Mine folder still being the only one.
 */
#include "DataStoreFixture.h"
#include "DataStoreHelpers.h"
#include "MainDatabase.h"
#include "OldDatabaseFixture.h"
#include "OldDatabaseImporter.h"
#include "TicketsDetailDAO.h"
#include "TicketsTemplateDAO.h"
#include "legacy/LegacySource.h"

#include <QDir>
#include <QEventLoop>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QtTest>

class tst_OldImport : public QObject
{
    Q_OBJECT

private:
    // Recreated for every test function by init and dropped by cleanup, so each test sees its own
    // folder and main database.
    std::unique_ptr<DataStoreFixture> m_store;

    // Every old file is written inside the fixture's folder, the same folder where the tests look
    // for SWDB_TMP.ac1 and Settings.ini.
    QString oldPath() const { return m_store->dir.filePath("old.P17"); }

    // Builds one 模板明细表 row; the three identifying columns are inserted after the extra ones, so
    // they win if extra holds the same keys.
    static QVariantMap control(const QString &ticket, const QString &name, const QString &kind,
                               const QVariantMap &extra = {})
    {
        QVariantMap row = extra;
        row.insert("票据模板名称", ticket);
        row.insert("控件名称", name);
        row.insert("M控件类型", kind);
        return row;
    }

    // One visible 资料总表 row per column of a client table; the width 80.5 comes back unchanged as
    // columnWidth in InfoSummary.
    static QVariantMap summary(const QString &table, const QString &column)
    {
        return {{"表名", table}, {"列名", column}, {"显示", true}, {"列宽", 80.5}};
    }

    // One folder, one template with three controls, one client table of two rows and
    // one without rows.
    static void fill(OldDatabaseFixture &old)
    {
        QVERIFY(old.createTables());
        // Names with apostrophes, here and below, force every import step to quote its values; the
        // expected rows keep the apostrophes intact.
        QVERIFY(old.insert("票据种类表", {{"ID", 7}, {"排序", 0}, {"票据种类", "Bob's"}}));
        QVERIFY(old.insert("票据模板表", {{"票据模板ID", 3},
                                          {"票据种类", "Bob's"},
                                          {"票据模板名称", "O'Neil slip"},
                                          {"侧向", true},
                                          {"页宽", 210.5},
                                          {"背景图片", QByteArray("\x89PNG\0\xff", 6)},
                                          {"模板图标", QByteArray("\0icon", 5)},
                                          {"模板公式", "[a-b]+[单价_1]"}}));
        // The control name 金额 1# and the formula term [a-b] hold characters that the import turns
        // into underscores (金额_1_, [a_b]), while [单价_1] is already acceptable and is kept.
        QVERIFY(old.insert("模板明细表",
                           control("O'Neil slip", "金额 1#", "金额明细",
                                   {{"MT2", "5"}, {"p宽度", 40}, {"M宽度", 100}, {"MT3", "2"}})));
        QVERIFY(old.insert("模板明细表", control("O'Neil slip", "a-b", "编辑框",
                                                 {{"MT1", "11"}, {"M预置数据", "it's"}})));
        QVERIFY(old.insert("模板明细表", control("O'Neil slip", "tick", "检查框",
                                                 {{"MImage", QByteArray("GIF\0\x01", 5)}})));
        QVERIFY(old.insert("资料总表", summary("Clients", "ID")));
        QVERIFY(old.insert("资料总表", summary("Clients", "Name")));
        QVERIFY(old.insert("资料总表", summary("Clients", "Phone")));
        QVERIFY(old.create("资料表_Clients", {"ID INTEGER", "Name TEXT", "Phone TEXT"}));
        QVERIFY(old.insert("资料表_Clients", {{"ID", 17}, {"Name", "O'Brien"}, {"Phone", "1"}}));
        // This row has no Phone, which reads back as an empty last field of Info_1.
        QVERIFY(old.insert("资料表_Clients", {{"ID", 18}, {"Name", "Ann"}}));
        QVERIFY(old.insert("资料总表", summary("Spare", "ID")));
        // The Spare table has a column named only by digits and no rows; it must still be created
        // with that column.
        QVERIFY(old.insert("资料总表", summary("Spare", "2024")));
        QVERIFY(old.create("资料表_Spare", {"ID INTEGER", "2024 TEXT"}));
    }

    // The user's own main database holds one folder.
    static void verifyMainUntouched()
    {
        // Mine was inserted by init; a failed import must leave it as the only folder and leave
        // the connection open.
        QVERIFY(mainConnection.isOpen());
        QCOMPARE(DataStoreFixture::rows("SELECT FolderName FROM FolderOrder"),
                 QStringList({"Mine"}));
    }

private slots:
    void init()
    {
        // The Mine folder lets verifyMainUntouched tell the user's own data apart from imported
        // data.
        m_store = std::make_unique<DataStoreFixture>();
        QVERIFY(m_store->opened);
        QVERIFY(DataStoreFixture::exec(
            "INSERT INTO FolderOrder (OrderOfFolder, FolderName) VALUES (0, 'Mine')"));
    }
    void cleanup() { m_store.reset(); }

    void fullImport()
    {
        {
            // Closed at the end of the block so the old file is complete on disk before the
            // importer opens it.
            OldDatabaseFixture old(oldPath());
            fill(old);
        }
        OldDatabaseImporter importer(5);
        QVERIFY(importer.run(oldPath()));
        // A full run counts eight steps; the failure data rows place the folder step after 3
        // counted steps, templates after 4, controls after 5 and client tables after 6.
        QCOMPARE(importer.progressCounter()->load(), 8);
        // A successful run leaves the main connection closed and the temporary SWDB_TMP.ac1 gone,
        // so the main database is reopened (an empty error text means success) before it is read.
        QVERIFY(!mainConnection.isOpen());
        QVERIFY(!QFile::exists(m_store->dir.filePath("SWDB_TMP.ac1")));
        QVERIFY(openMainDatabase().isEmpty());

        // Without settings the login is admin with the hash of a built-in password;
        // emptyOldDatabase shows Settings.ini overriding both.
        QCOMPARE(DataStoreFixture::rows("SELECT user_name, user_password FROM SystemLogin"),
                 QStringList({"admin|" + hashPassword("517")}));
        QCOMPARE(DataStoreFixture::rows("SELECT id, majorVer FROM SystemVersion"),
                 QStringList({"1|02"}));
        // Imported rows get fresh ids from 1 and replace the Mine folder entirely.
        QCOMPARE(DataStoreFixture::rows("SELECT id, OrderOfFolder, FolderName FROM FolderOrder"),
                 QStringList({"1|0|Bob's"}));
        // Formula terms are rewritten like control names so they still match the renamed columns:
        // [a-b] becomes [a_b].
        QCOMPARE(DataStoreFixture::rows(
                     "SELECT id, folderName, ticketName, isLandscape, ticketWidth, ticketFormula "
                     "FROM TicketsTemplate"),
                 QStringList({"1|Bob's|O'Neil slip|0|210.5|[a_b]+[单价_1]"}));
        // Pictures arrive byte for byte, zero bytes included.
        QCOMPARE(DataStoreFixture::rows("SELECT hex(backgroundPicture), hex(iconPicture) FROM "
                                        "TicketsTemplate"),
                 QStringList({"89504E4700FF|0069636F6E"}));
        // Only the third control had an MImage; the first two get empty pictures.
        QCOMPARE(DataStoreFixture::rows("SELECT hex(picture) FROM TicketsDetail ORDER BY id"),
                 QStringList({"", "", "4749460001"}));
        // 金额明细 maps to type 4, 编辑框 to 3 and 检查框 to 6. For the amount control, MT2 5 with p宽度 40
        // and M宽度 100 gives reserve2 2, and MT3 2 gives reserve3 9. The edit box's MT1 11 gives
        // reserve1 1, and its M预置数据 becomes defaultValue.
        QCOMPARE(DataStoreFixture::rows(
                     "SELECT widgetName, widgetType, reserve1, reserve2, reserve3, defaultValue "
                     "FROM TicketsDetail ORDER BY id"),
                 QStringList({"金额_1_|4||2|9|", "a_b|3|1|||it's", "tick|6||||"}));
        // The query table of template 1 gets an INTEGER id, then one column per control in control
        // order; the check box column is INTEGER, the others TEXT.
        QCOMPARE(DataStoreFixture::rows("SELECT name, type FROM pragma_table_info('Query_1')"),
                 QStringList({"id|INTEGER", "金额_1_|TEXT", "a_b|TEXT", "tick|INTEGER"}));
        // The batch table has the same four columns; oldTicketFileIntoMainDatabase checks their
        // names.
        QCOMPARE(DataStoreFixture::rows("SELECT name FROM pragma_table_info('Batch_1')").size(), 4);
        // The key column name ID is stored as id while other names keep their case. Ids run on
        // across both client tables, and each data table is numbered after the InfoSummary id of
        // its first column: Clients rows 1 to 3 give Info_1, Spare rows 4 and 5 give Info_4.
        QCOMPARE(
            DataStoreFixture::rows("SELECT id, infoName, columnName, columnWidth FROM InfoSummary"),
            QStringList({"1|Clients|id|80.5", "2|Clients|Name|80.5", "3|Clients|Phone|80.5",
                         "4|Spare|id|80.5", "5|Spare|2024|80.5"}));
        QCOMPARE(DataStoreFixture::rows("SELECT id, Name, Phone FROM Info_1"),
                 QStringList({"17|O'Brien|1", "18|Ann|"}));
        // An old table without rows still yields its table and its columns.
        QCOMPARE(DataStoreFixture::columnNamesOf("Info_4"), QStringList({"id", "2024"}));
        QCOMPARE(DataStoreFixture::rowsOf("Info_4"), QStringList());
        // These tables have no old source and stay empty.
        QCOMPARE(DataStoreFixture::rows("SELECT * FROM AccountSetting"), QStringList());
        QCOMPARE(DataStoreFixture::rows("SELECT * FROM InfoSort"), QStringList());
    }

    // Empty old tables, no client tables at all, and an installation that
    // chose its own first login.
    void emptyOldDatabase()
    {
        {
            OldDatabaseFixture old(oldPath());
            // Only the empty old tables exist: no folders, templates, controls or client tables.
            QVERIFY(old.createTables());
        }
        // The login written to Settings.ini in the fixture folder replaces the default one; sync
        // puts it on disk before the importer runs.
        QSettings settings(m_store->dir.filePath("Settings.ini"), QSettings::IniFormat);
        settings.setValue("DataStore/defaultUserName", "clerk");
        settings.setValue("DataStore/defaultUserPassword", "s3cret");
        settings.sync();
        OldDatabaseImporter importer(5);
        QVERIFY(importer.run(oldPath()));
        QVERIFY(openMainDatabase().isEmpty());
        QCOMPARE(DataStoreFixture::rows("SELECT user_name, user_password FROM SystemLogin"),
                 QStringList({"clerk|" + hashPassword("s3cret")}));
        QCOMPARE(DataStoreFixture::rows("SELECT * FROM FolderOrder"), QStringList());
        QCOMPARE(DataStoreFixture::rows("SELECT * FROM TicketsTemplate"), QStringList());
    }

    // An old ticket file goes straight into the main database, into the
    // folder the user chose.
    void oldTicketFileIntoMainDatabase()
    {
        {
            OldDatabaseFixture old(oldPath());
            fill(old);
        }
        // Reads the old file directly instead of through OldDatabaseImporter, and writes into the
        // main database that is already open.
        LegacySource source;
        QVERIFY(source.open(oldPath()));
        TicketsTemplateDAO templates;
        templates.setAdoConnection(&source);
        // The chosen folder replaces the template's own 票据种类, as readOldTemplate already shows.
        templates.setImportFolder("Target", true);
        const TicketsTemplate read = templates.readOldTemplate();
        QCOMPARE(read.ticketName(), QStringLiteral("O'Neil slip"));
        QCOMPARE(read.folderName(), QStringLiteral("Target"));
        // Templates go in before details, because controls without a stored template make the
        // detail import fail (see templateControlsAllOrNothing).
        QVERIFY(templates.importFromOldDatabase());
        TicketsDetailDAO details;
        details.setAdoConnection(&source);
        details.setImportIntoMainDb(true);
        QVERIFY(details.importFromOldDatabase());
        QCOMPARE(DataStoreFixture::rows("SELECT id, folderName, ticketName FROM TicketsTemplate"),
                 QStringList({"1|Target|O'Neil slip"}));
        // Unlike fullImport, which only counts them, the batch table columns are checked here by
        // name.
        QCOMPARE(DataStoreFixture::rows("SELECT name FROM pragma_table_info('Batch_1')"),
                 QStringList({"id", "金额_1_", "a_b", "tick"}));
    }

    // The controls of a template that cannot be stored (its template is
    // missing) leave no row behind; the other template's controls stay.
    void templateControlsAllOrNothing()
    {
        {
            OldDatabaseFixture old(oldPath());
            fill(old);
            // Moves only tick to a template name that does not exist, so its controls have no
            // template to join.
            QVERIFY(
                old.exec("UPDATE 模板明细表 SET 票据模板名称 = 'gone' WHERE 控件名称 = 'tick'"));
        }
        LegacySource source;
        QVERIFY(source.open(oldPath()));
        TicketsTemplateDAO templates;
        templates.setAdoConnection(&source);
        templates.setImportFolder("Target", true);
        QVERIFY(templates.importFromOldDatabase());
        TicketsDetailDAO details;
        details.setAdoConnection(&source);
        details.setImportIntoMainDb(true);
        // The detail import as a whole reports failure, yet the controls of the existing template
        // are kept.
        QVERIFY(!details.importFromOldDatabase());
        // Sorting by widgetName puts a_b before 金额_1_, because ASCII bytes sort before these
        // characters.
        QCOMPARE(DataStoreFixture::rows("SELECT ticketName, widgetName FROM TicketsDetail "
                                        "ORDER BY widgetName"),
                 QStringList({"O'Neil slip|a_b", "O'Neil slip|金额_1_"}));
        // No tick column is added to Batch_1.
        QCOMPARE(DataStoreFixture::rows("SELECT name FROM pragma_table_info('Batch_1')"),
                 QStringList({"id", "金额_1_", "a_b"}));
    }

    // A change to the old file (SQL on it, or one of the named file faults)
    // and the number of tables done before the import stops.
    void failureKeepsMainDatabase_data()
    {
        // Rows whose fault starts with an upper-case letter are SQL run on the old file;
        // lower-case ones are file faults that failureKeepsMainDatabase sets up by name.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("done");
        QTest::newRow("missing file") << "missing file" << 0;
        QTest::newRow("not a database") << "not a database" << 0;
        // The temporary file's name is taken by a non-empty folder, which stops the import before
        // any counted step.
        QTest::newRow("stale file locked") << "stale file locked" << 0;
        QTest::newRow("no folder table") << "DROP TABLE 票据种类表" << 3;
        QTest::newRow("no template table") << "DROP TABLE 票据模板表" << 4;
        // The names select and RowId (an SQL keyword, and SQLite's name of the row key) stop the
        // import at the controls step, like controls whose template is gone.
        QTest::newRow("keyword control name")
            << "UPDATE 模板明细表 SET 控件名称 = 'select' WHERE 控件名称 = 'tick'" << 5;
        QTest::newRow("SQLite's name of the key as control name")
            << "UPDATE 模板明细表 SET 控件名称 = 'RowId' WHERE 控件名称 = 'tick'" << 5;
        QTest::newRow("controls without template")
            << "UPDATE 模板明细表 SET 票据模板名称 = 'gone' WHERE 控件名称 = 'tick'" << 5;
        QTest::newRow("no summary table") << "DROP TABLE 资料总表" << 6;
        QTest::newRow("no data table") << "DROP TABLE 资料表_Clients" << 6;
        // Client-table faults: a data column with no 资料总表 row, a column name that would break out
        // of a quoted SQL name, and a table whose key column is not described.
        QTest::newRow("undescribed column") << "ALTER TABLE 资料表_Clients ADD COLUMN Fax" << 6;
        QTest::newRow("column name against the name rule")
            << "UPDATE 资料总表 SET 列名 = 'x\" TEXT); --' WHERE 列名 = '2024'" << 6;
        QTest::newRow("table without key row") << "DELETE FROM 资料总表 WHERE 列名 = 'ID'" << 6;
    }
    void failureKeepsMainDatabase()
    {
        QFETCH(QString, fault);
        QFETCH(int, done);
        // at(0) needs a non-empty fault, and every data row has one.
        const bool sql = fault.at(0).isUpper();
        {
            OldDatabaseFixture old(oldPath());
            // Every row starts from the full old file and then changes it.
            fill(old);
            if (sql)
                QVERIFY(old.exec(fault));
        }
        QString path = oldPath();
        // The old file is still written, but the import is pointed at a name that never exists.
        if (fault == "missing file")
            path = m_store->dir.filePath("none.P17");
        // Opening WriteOnly truncates the filled old file, so only this text remains in it.
        if (fault == "not a database") {
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not a database at all");
        }
        if (fault == "stale file locked")
            QVERIFY(QDir().mkpath(m_store->dir.filePath("SWDB_TMP.ac1/inner")));

        OldDatabaseImporter importer(5);
        // Every fault must make run return false, stop the counter at the step reached, and leave
        // the main database as init made it.
        QVERIFY(!importer.run(path));
        QCOMPARE(importer.progressCounter()->load(), done);
        verifyMainUntouched();
    }

    void incompleteNewFileIsNotPutInPlace()
    {
        OldDatabaseImporter importer(5);
        // With no temporary file there is nothing to put in place, so the call fails.
        QVERIFY(!importer.replaceMainDatabase());
        QFile partial(m_store->dir.filePath("SWDB_TMP.ac1"));
        QVERIFY(partial.open(QIODevice::WriteOnly));
        // A file holding only the SQLite header text is not a complete database and must not
        // replace the main one.
        partial.write("SQLite format 3");
        partial.close();
        QVERIFY(!importer.replaceMainDatabase());
        verifyMainUntouched();
    }

    // The wait dialog reads the count on the GUI thread while the import
    // runs on its own; the main connection is closed on the GUI thread.
    void progressReadFromAnotherThread()
    {
        {
            OldDatabaseFixture old(oldPath());
            fill(old);
        }
        // The worker creates the importer, so the GUI thread sees the counter only once the worker
        // has stored its address. Until then the pointer is null and the timer records nothing;
        // the outer atomic lets the timer read the pointer while the worker may be writing it.
        std::atomic<std::atomic<int> *> counter{nullptr};
        std::unique_ptr<OldDatabaseImporter> importer;
        bool result = false;
        const QString path = oldPath();
        // Captures by reference; importer and result are read only after the finished signal has
        // ended the loop.
        std::unique_ptr<QThread> worker(QThread::create([&] {
            importer = std::make_unique<OldDatabaseImporter>(5);
            counter = importer->progressCounter();
            result = importer->run(path);
        }));
        QList<int> seen;
        QTimer poll;
        // Each sample is appended in turn, so seen holds the count in the order the GUI thread
        // read it.
        connect(&poll, &QTimer::timeout, [&] {
            if (std::atomic<int> *count = counter.load())
                seen << count->load();
        });
        QEventLoop loop;
        // The loop runs until the worker thread ends, and the poll timer fires only while the loop
        // runs.
        connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        // An interval of 0 fires on every pass of the event loop, sampling the count as often as
        // the loop turns.
        poll.start(0);
        worker->start();
        loop.exec();
        poll.stop();
        QVERIFY(result);
        QCOMPARE(counter.load()->load(), 8);
        // The count must never go down between two readings.
        QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
        QVERIFY(!mainConnection.isOpen());
        // The importer is destroyed here on the GUI thread, after its thread has ended and before
        // the main database is reopened.
        importer.reset();
        QVERIFY(openMainDatabase().isEmpty());
        QCOMPARE(DataStoreFixture::rows("SELECT FolderName FROM FolderOrder"),
                 QStringList({"Bob's"}));
    }
};

QTEST_GUILESS_MAIN(tst_OldImport)
#include "tst_oldimport.moc"
