/*
 * Tests TicketFileDatabase, which exports one ticket template and its controls from the main store
 * into a standalone SQLite ticket file, and imports such files, or older-format files, back under
 * a chosen folder. Each test gets an emptied temporary folder for ticket files and a new
 * DataStoreFixture as the main database, which cleanup releases. Most tests add the ticket Slip to
 * folder Bank, export it, and damage either the file or the main database. They then compare a
 * snapshot of the main database taken before a refused import with one taken after it. Faults are
 * read from readFileTemplate or readOldFileTemplate before importing, and a successful import must
 * create Query and Batch tables numbered by the new template id.
 */
#include "TicketFileFixture.h"

#include "TicketFileCheck.h"
#include "TicketFileDatabase.h"
#include "datastore/LegacyFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace TicketFileFixture;

class TestTicketFileDatabase : public QObject
{
    Q_OBJECT

private:
    // Recreated for every test by freshInstallation; it is held by pointer so the old store can be
    // destroyed before its successor is built.
    std::unique_ptr<DataStoreFixture> m_store;
    QTemporaryDir m_files; // ticket files live outside the application folder

    QString filePath(const QString &name) const { return m_files.filePath(name); }

    // Returns the status of exportToFile: the tests expect 0 for a written file and 9 for a
    // refused one.
    static int exportTicket(const QString &path, const QString &folder, const QString &ticket)
    {
        TicketFileDatabase file(path, folder, ticket);
        return file.exportToFile();
    }

    static bool import(const QString &path, const QString &folder, const QString &replace)
    {
        TicketFileDatabase file(path, folder, replace);
        // Older-format files are told apart by isOldTicketFile and go through the other importer,
        // so the tests need not choose the format themselves.
        return TicketFileDatabase::isOldTicketFile(path) ? file.importFromOldFile()
                                                         : file.importFromFile();
    }

    // The main database of a second installation, the first one gone.
    void freshInstallation()
    {
        // The pointer is reset first so the previous store is destroyed before the next is
        // constructed; assigning make_unique directly would build the new store while the old one
        // still exists.
        m_store.reset();
        m_store = std::make_unique<DataStoreFixture>();
        QVERIFY(m_store->opened);
    }

    static QStringList fileNamesIn(const QString &folder)
    {
        // Hidden and system entries are listed too, so a stray file of any kind beside the
        // expected ones breaks the name comparisons; sorting by name makes the lists comparable.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

private slots:
    void init()
    {
        QVERIFY(m_files.isValid());
        // Leftovers from the previous test are removed, since the temporary folder lives as long
        // as the test object.
        for (const QString &name : fileNamesIn(m_files.path()))
            QFile::remove(m_files.filePath(name));
        freshInstallation();
    }
    void cleanup() { m_store.reset(); }

    void roundTrip()
    {
        QCOMPARE(addSlip("Bank", "Slip_v12"), 1);
        // Every template column except id and folderName is captured, since those two may change
        // on import.
        const QStringList sourceTemplate =
            mainRows("SELECT ticketName, backgroundPicture, isPrintBackground, iconPicture, "
                     "backgroundColor, ticketWidth, ticketHeight, isLandscape, ticketFormula, "
                     "ticketVersion FROM TicketsTemplate");
        const QStringList sourceControls = mainRows("SELECT * FROM TicketsDetail ORDER BY id");
        // The file must carry these three tables with the same CREATE text as the main database;
        // sqlite_sequence is left out on the file side because SQLite creates it itself for
        // AUTOINCREMENT tables.
        const QStringList createTexts = mainRows(
            "SELECT sql FROM sqlite_master WHERE name IN ('SystemVersion', 'TicketsTemplate', "
            "'TicketsDetail') ORDER BY name");
        const QString path = filePath("slip.sw");

        TicketFileDatabase exporter(path, "Bank", "Slip_v12");
        QCOMPARE(exporter.exportToFile(), 0);
        // The progress counter must reach the export's step count once the export has finished.
        QCOMPARE(exporter.doneSteps().load(), exporter.exportStepCount());
        // Only the target remains in the folder, so no temporary or journal file is left behind.
        QCOMPARE(fileNamesIn(m_files.path()), QStringList({"slip.sw"}));
        {
            FileDatabase file(path);
            QCOMPARE(file.rows("SELECT sql FROM sqlite_master WHERE name != 'sqlite_sequence' "
                               "ORDER BY name"),
                     createTexts);
            QCOMPARE(file.rows("SELECT id, majorVer, minorVer, revisedVer, databaseVer FROM "
                               "SystemVersion"),
                     QStringList({"1|02|03|01|1"}));
            QCOMPARE(file.rows("SELECT id, folderName FROM TicketsTemplate"),
                     QStringList({"1|Bank"}));
            QCOMPARE(file.rows("SELECT * FROM TicketsDetail ORDER BY id"), sourceControls);
        }

        freshInstallation();
        // The file is imported into a second, fresh store under another folder, so there is no
        // ticket to replace.
        QVERIFY(import(path, "Theirs", QString()));
        QCOMPARE(mainRows("SELECT id, folderName FROM TicketsTemplate"), QStringList({"1|Theirs"}));
        QCOMPARE(mainRows("SELECT ticketName, backgroundPicture, isPrintBackground, iconPicture, "
                          "backgroundColor, ticketWidth, ticketHeight, isLandscape, "
                          "ticketFormula, ticketVersion FROM TicketsTemplate"),
                 sourceTemplate);
        QCOMPARE(mainRows("SELECT * FROM TicketsDetail ORDER BY id"), sourceControls);
        // The Query and Batch tables get an id column followed by the control names, including a
        // control named with digits only.
        const QStringList columns({"id", "price", "total", "2024", "paid", "stamp"});
        QCOMPARE(DataStoreFixture::columnNamesOf("Query_1"), columns);
        QCOMPARE(DataStoreFixture::columnNamesOf("Batch_1"), columns);
        // Only the table layout travels; both tables start empty.
        QCOMPARE(mainRows("SELECT COUNT(*) FROM Query_1"), QStringList({"0"}));
        QCOMPARE(mainRows("SELECT COUNT(*) FROM Batch_1"), QStringList({"0"}));
    }

    // An existing file is replaced as a whole; a failed export leaves it as
    // it was and no temporary file beside it.
    void exportReplacesOnlyOnSuccess()
    {
        QCOMPARE(addSlip("Bank", "Slip"), 1);
        const QString path = filePath("slip.sw");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file");
        old.close();

        // Exporting a ticket that Bank does not hold fails with 9, the earlier bytes stay, and
        // nothing new appears in the folder.
        QCOMPARE(exportTicket(path, "Bank", "Nothing"), 9);
        QCOMPARE(fileNamesIn(m_files.path()), QStringList({"slip.sw"}));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("an older file"));
        old.close();

        // A successful export to the same path replaces the file whole, leaving one file whose
        // template is Slip.
        QCOMPARE(exportTicket(path, "Bank", "Slip"), 0);
        QCOMPARE(fileNamesIn(m_files.path()), QStringList({"slip.sw"}));
        QCOMPARE(FileDatabase(path).rows("SELECT ticketName FROM TicketsTemplate"),
                 QStringList({"Slip"}));
    }

    void exportRefusesProgramFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("viaLink");
        // Each file is created in the store's own folder when absent. Exporting onto it, directly
        // or through a symbolic link placed among the ticket files, must be refused.
        QTest::newRow("main database") << "GGJQ.cr2" << false;
        QTest::newRow("settings") << "Settings.ini" << false;
        QTest::newRow("history") << "history" << false;
        QTest::newRow("temporary database") << "SWDB_TMP.ac1" << false;
        QTest::newRow("main database through a link") << "GGJQ.cr2" << true;
        QTest::newRow("history through a link") << "history" << true;
    }

    void exportRefusesProgramFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, viaLink);
        QCOMPARE(addSlip("Bank", "Slip"), 1);
        const QString own = m_store->dir.filePath(name);
        // The inner QFile closes when its block ends, before the file is opened again for reading.
        if (!QFile::exists(own)) {
            QFile file(own);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("program data");
        }
        QFile file(own);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const QStringList appFiles = fileNamesIn(m_store->dir.path());

        QString target = own;
        if (viaLink) {
            target = filePath("looks harmless.sw");
            // The link is made in the ticket folder, so the target path itself does not point into
            // the store folder.
            QVERIFY(QFile::link(own, target));
        }
        QCOMPARE(exportTicket(target, "Bank", "Slip"), 9);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // The store folder's listing is unchanged, so no temporary file was left beside the
        // refused target.
        QCOMPARE(fileNamesIn(m_store->dir.path()), appFiles);
        // The link is neither replaced by a regular file nor removed.
        QCOMPARE(QFileInfo(target).isSymLink(), viaLink);
    }

    void versionCheck_data()
    {
        QTest::addColumn<QString>("fileVersion"); // empty: no SystemVersion table
        QTest::addColumn<bool>("accepted");
        // A databaseVer above the program's is refused; the same value, or no version table at
        // all, is accepted.
        QTest::newRow("newer") << "2" << false;
        QTest::newRow("same") << "1" << true;
        QTest::newRow("no version table") << "" << true;
    }

    void versionCheck()
    {
        QFETCH(QString, fileVersion);
        QFETCH(bool, accepted);
        const QString path = filePath("version.sw");
        {
            FileDatabase file(path);
            // Only the template table, and in two rows the version table, are created;
            // checkFileVersion needs nothing more.
            QVERIFY(file.exec(TicketsTemplate::createTableStatement()));
            if (!fileVersion.isEmpty()) {
                QVERIFY(file.exec("CREATE TABLE SystemVersion ( id INTEGER PRIMARY KEY "
                                  "AUTOINCREMENT,majorVer VARCHAR(5),minorVer VARCHAR(5),"
                                  "revisedVer VARCHAR(5),databaseVer VARCHAR(5) )"));
                QVERIFY(file.exec("INSERT INTO SystemVersion (databaseVer) VALUES ('" +
                                  fileVersion + "')"));
            }
        }
        // Empty folder and ticket arguments are enough to check a file's version or read its
        // template.
        QCOMPARE(TicketFileDatabase(path, QString(), QString()).checkFileVersion(), accepted);
    }

    // Reading never creates a file that is not there.
    void missingFileIsNotCreated()
    {
        const QString path = filePath("gone.sw");
        TicketFileDatabase file(path, "Theirs", QString());
        // A missing file fails the version check, reads as an empty template and fails import, all
        // without being created; in versionCheck, by contrast, an existing file without a version
        // table passes.
        QVERIFY(!file.checkFileVersion());
        QCOMPARE(file.readFileTemplate().ticketName(), QString());
        QVERIFY(!file.importFromFile());
        QVERIFY(!QFile::exists(path));
    }

    void readFileTemplateTellsConflicts()
    {
        QCOMPARE(addSlip("Bank", "Slip"), 1);
        const QString path = filePath("slip.sw");
        QCOMPARE(exportTicket(path, "Bank", "Slip"), 0);
        // id reports the main store's template id for the file's ticket name, here 1, or -1 when
        // no template of that name exists.
        TicketsTemplate read = TicketFileDatabase(path, QString(), QString()).readFileTemplate();
        QCOMPARE(read.ticketName(), QString("Slip"));
        QCOMPARE(read.id(), 1);
        // Renaming the template in the main store removes the clash, so the same file now reads
        // with id -1.
        QVERIFY(DataStoreFixture::exec("UPDATE TicketsTemplate SET ticketName = 'Other'"));
        read = TicketFileDatabase(path, QString(), QString()).readFileTemplate();
        QCOMPARE(read.ticketName(), QString("Slip"));
        QCOMPARE(read.id(), -1);
    }

    void noTicketFile_data()
    {
        QTest::addColumn<QString>("damage"); // applied to a good ticket file of "Slip"
        QTest::newRow("text file") << "text";
        // Each damage after the text row is a list of statements that noTicketFile runs one by one
        // on the exported file.
        QTest::newRow("empty SQLite file") << "DROP TABLE TicketsTemplate; DROP TABLE "
                                              "TicketsDetail; DROP TABLE SystemVersion";
        QTest::newRow("no template row") << "DELETE FROM TicketsTemplate";
        QTest::newRow("empty name") << "UPDATE TicketsTemplate SET ticketName = ''; UPDATE "
                                       "TicketsDetail SET ticketName = ''";
        QTest::newRow("no control table") << "DROP TABLE TicketsDetail";
        // This adds a control row that has nothing set but its id.
        QTest::newRow("zero-filled control row") << "INSERT INTO TicketsDetail (id) VALUES (99)";
        QTest::newRow("control of another template")
            << "UPDATE TicketsDetail SET ticketName = 'Other' WHERE widgetName = 'paid'";
        QTest::newRow("two template rows") << "INSERT INTO TicketsTemplate (ticketName) VALUES "
                                              "('Other')";
        // The recursive r has no bound, so these views never end; the test expects a refusal
        // rather than a read that never finishes.
        QTest::newRow("template table an endless view")
            << "ALTER TABLE TicketsTemplate RENAME TO t0; CREATE VIEW TicketsTemplate AS WITH "
               "RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) SELECT t0.* FROM t0, r";
        QTest::newRow("control table an endless view")
            << "ALTER TABLE TicketsDetail RENAME TO d0; CREATE VIEW TicketsDetail AS WITH "
               "RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) SELECT d0.* FROM d0, r";
    }

    void noTicketFile()
    {
        QFETCH(QString, damage);
        QCOMPARE(addSlip("Bank", "Slip"), 1);
        const QString path = filePath("slip.sw");
        QCOMPARE(exportTicket(path, "Bank", "Slip"), 0);
        // The main store's ticket is renamed so that the file's Slip no longer clashes; any
        // refusal then comes from the damage alone.
        QVERIFY(DataStoreFixture::exec("UPDATE TicketsTemplate SET ticketName = 'Mine'"));
        QVERIFY(DataStoreFixture::exec("UPDATE TicketsDetail SET ticketName = 'Mine'"));
        if (damage == "text") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("Slip\nprice;total\n");
        } else {
            FileDatabase file(path);
            // The statements are split at "; " because exec runs a single statement at a time.
            for (const QString &statement : damage.split("; "))
                QVERIFY(file.exec(statement));
        }
        // A snapshot of the whole main database is compared after the failed import to show that
        // nothing was written.
        const QStringList before = snapshot(mainConnection.database());

        QVERIFY(!import(path, "Theirs", QString()));
        QCOMPARE(snapshot(mainConnection.database()), before);
        // The text-file row ends here; every other row must also read as DamagedFile.
        if (damage == "text")
            return;
        TicketFileDatabase file(path, QString(), QString());
        QCOMPARE(file.readFileTemplate().ticketName(), QString());
        QCOMPARE(file.fault(), TicketFileDatabase::DamagedFile);
    }

    // A file cut short, as by a broken download, neither replaces the ticket
    // of its name nor brings part of itself in.
    void truncatedFileReplacing()
    {
        QCOMPARE(addSlip("Bank", "Slip"), 1);
        QList<TicketsDetail> more;
        // Three more controls with 3000-byte pictures make the file larger than 12288 bytes, so
        // after 8192 bytes are cut off, the file still begins like a valid one.
        for (const QString name : {"a", "b", "c"}) {
            more << DataStoreFixture::control("Slip", name, 4);
            more.last().setPicture(QByteArray(3000, name.at(0).toLatin1()));
        }
        QVERIFY(TicketsDetailDAO().insertDetailsWithDataColumnsInTransaction(more, "GGJQ.cr2"));
        const QString path = filePath("slip.sw");
        QCOMPARE(exportTicket(path, "Bank", "Slip"), 0);
        QFile file(path);
        QVERIFY(file.size() > 12288);
        QVERIFY(file.resize(file.size() - 8192));
        const QStringList before = snapshot(mainConnection.database());

        TicketFileDatabase reader(path, QString(), QString());
        QCOMPARE(reader.readFileTemplate().ticketName(), QString());
        QCOMPARE(reader.fault(), TicketFileDatabase::DamagedFile);
        QVERIFY(!import(path, "Theirs", "Slip"));
        QCOMPARE(snapshot(mainConnection.database()), before);
        // Eight controls remain, the Slip's own and the three added, so the refused replacement
        // deleted none.
        QCOMPARE(mainRows("SELECT COUNT(*) FROM TicketsDetail"), QStringList({"8"}));
    }

    // A version table that is a view reads as missing, at once; the file is
    // then refused by the template read.
    void versionViewIsNotRead()
    {
        QCOMPARE(addSlip("Bank", "Slip"), 1);
        const QString path = filePath("slip.sw");
        QCOMPARE(exportTicket(path, "Bank", "Slip"), 0);
        // The version table is replaced by a view that never ends and holds databaseVer 9.
        QVERIFY(FileDatabase(path).exec("DROP TABLE SystemVersion"));
        QVERIFY(FileDatabase(path).exec(
            "CREATE VIEW SystemVersion AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
            "FROM r) SELECT 1 AS id, '1' AS majorVer, '0' AS minorVer, '0' AS revisedVer, '9' "
            "AS databaseVer FROM r"));
        TicketFileDatabase file(path, QString(), QString());
        // The view is treated like a missing version table and passes without being read; the
        // template read then refuses the file as damaged.
        QVERIFY(file.checkFileVersion());
        QCOMPARE(file.readFileTemplate().ticketName(), QString());
        QCOMPARE(file.fault(), TicketFileDatabase::DamagedFile);
    }

    // No value larger than the bound is read from a ticket file.
    void valueSizeIsBounded()
    {
        const QString path = filePath("values.sw");
        FileDatabase file(path);
        QVERIFY(file.exec("CREATE TABLE t (x)"));
        // limitValueSize sets the bound on this connection; a 1000-byte value still passes, and
        // one byte over maxValueBytes makes the statement fail.
        QVERIFY(TicketFileCheck(file.db()).limitValueSize());
        QCOMPARE(file.rows("SELECT length(zeroblob(1000))"), QStringList({"1000"}));
        QVERIFY(!file.exec(QString("SELECT zeroblob(%1)").arg(TicketFileCheck::maxValueBytes + 1)));
    }

    void importedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("oldFile");
        QTest::addColumn<int>("fault");
        const int none = TicketFileDatabase::NoFault;
        const int refused = TicketFileDatabase::RefusedName;
        const int taken = TicketFileDatabase::TakenName;
        // Names that a new ticket may be given come back in as they are.
        QTest::newRow("apostrophe") << "O'Neil slip" << false << none;
        QTest::newRow("spaces") << " two  spaces " << false << none;
        // Names are written through bound values, so these SQL-like and path-like strings are
        // stored as given and must come back unchanged.
        QTest::newRow("statement") << "'; DROP TABLE TicketsTemplate; --" << false << none;
        QTest::newRow("path") << "../../evil" << false << none;
        QTest::newRow("keyword") << "select" << false << none;
        QTest::newRow("ideographs and signs") << "票据（二）#1 & 50%" << false << none;
        QTest::newRow("older version's file") << "O'Neil slip" << true << none;
        // What none of the program's own ways of naming a ticket makes.
        QTest::newRow("line break") << "a\nb" << false << refused;
        QTest::newRow("carriage return") << "a\rb" << false << refused;
        QTest::newRow("tab") << "a\tb" << false << refused;
        QTest::newRow("control character") << "a\x01" << false << refused;
        // U+2028 is refused like the ASCII control characters.
        QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b" << false << refused;
        QTest::newRow("older version's file, line break") << "a\nb" << true << refused;
        // The clash with the stored Slip is found regardless of case, for both file formats.
        QTest::newRow("stored name in another case") << "slip" << false << taken;
        QTest::newRow("older version's file, another case") << "SLIP" << true << taken;
    }

    // The template read tells the fault before any question, and the import
    // takes exactly the names that the read lets through.
    void importedNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, oldFile);
        QFETCH(int, fault);
        QCOMPARE(addSlip("Bank", "Slip"), 1);
        const QString path = filePath(oldFile ? "named.S16" : "named.sw");
        if (oldFile) {
            // The fixture builds the older-format file with the given template names.
            QVERIFY(makeOldTicketFile(path, {name}));
        } else {
            QCOMPARE(exportTicket(path, "Bank", "Slip"), 0);
            FileDatabase file(path);
            QSqlQuery query(file.db());
            // Bound values keep quotes and control characters in the name exactly as given.
            QVERIFY(query.prepare("UPDATE TicketsTemplate SET ticketName = ?"));
            query.addBindValue(name);
            QVERIFY(query.exec());
            QVERIFY(query.prepare("UPDATE TicketsDetail SET ticketName = ?"));
            query.addBindValue(name);
            QVERIFY(query.exec());
        }
        const QStringList before = snapshot(mainConnection.database());

        TicketFileDatabase reader(path, "Theirs", QString());
        const TicketsTemplate read =
            oldFile ? reader.readOldFileTemplate() : reader.readFileTemplate();
        QCOMPARE(read.ticketName(), name);
        // Every row reads with id -1, including the names that differ from Slip only in case.
        QCOMPARE(read.id(), -1);
        QCOMPARE(int(reader.fault()), fault);
        // With no ticket agreed for replacement, import succeeds exactly for the rows without a
        // fault.
        QCOMPARE(import(path, "Theirs", QString()), fault == TicketFileDatabase::NoFault);
        if (fault == TicketFileDatabase::NoFault) {
            QCOMPARE(mainRows("SELECT ticketName FROM TicketsTemplate WHERE folderName = 'Theirs'"),
                     QStringList({name}));
            return;
        }
        // faultName reports the offending name.
        QCOMPARE(reader.faultName(), name);
        if (fault == TicketFileDatabase::RefusedName)
            QVERIFY(!import(path, "Theirs", "Slip"));
        QCOMPARE(snapshot(mainConnection.database()), before);
    }

    void refusedControls_data()
    {
        QTest::addColumn<QString>("control"); // the new name of the control "paid"
        QTest::addColumn<int>("fault");
        const int twice = TicketFileDatabase::DuplicateControl;
        const int refused = TicketFileDatabase::RefusedControl;
        // Duplicates are found regardless of case against the existing control named price.
        QTest::newRow("twice") << "price" << twice;
        QTest::newRow("twice, another case") << "PRICE" << twice;
        // The name of the key column, SQLite's rowid aliases, keywords, and names that would need
        // quoting are all refused.
        QTest::newRow("the key") << "ID" << refused;
        QTest::newRow("rowid") << "rowid" << refused;
        QTest::newRow("oid") << "OID" << refused;
        QTest::newRow("_rowid_") << "_rowid_" << refused;
        QTest::newRow("keyword") << "select" << refused;
        QTest::newRow("quote") << "a\"b" << refused;
        QTest::newRow("space") << "a b" << refused;
    }

    // Controls that cannot all become columns are told by the template read,
    // before the user is asked to replace the ticket of the file's name.
    void refusedControls()
    {
        QFETCH(QString, control);
        QFETCH(int, fault);
        QCOMPARE(addSlip("Bank", "Slip"), 1);
        const QString path = filePath("slip.sw");
        QCOMPARE(exportTicket(path, "Bank", "Slip"), 0);
        {
            FileDatabase file(path);
            QSqlQuery query(file.db());
            QVERIFY(query.prepare("UPDATE TicketsDetail SET widgetName = ? WHERE "
                                  "widgetName = 'paid'"));
            query.addBindValue(control);
            QVERIFY(query.exec());
        }
        const QStringList before = snapshot(mainConnection.database());

        TicketFileDatabase reader(path, QString(), QString());
        // A faulty control makes the read report id -1, even though Slip exists in the store.
        QCOMPARE(reader.readFileTemplate().id(), -1);
        QCOMPARE(int(reader.fault()), fault);
        QCOMPARE(reader.faultName(), control);
        // Agreeing to replace Slip does not get past a refused control.
        QVERIFY(!import(path, "Theirs", "Slip"));
        QCOMPARE(snapshot(mainConnection.database()), before);
    }

    // A file larger than any ticket is refused before it is opened, although
    // SQLite would read it as the sound ticket file it begins with.
    void oversizedFileIsRefusedUnread()
    {
        QCOMPARE(addSlip("Bank", "Slip"), 1);
        const QString path = filePath("large.sw");
        QCOMPARE(exportTicket(path, "Bank", "Slip"), 0);
        // The store's ticket is renamed so that the final read of Slip is not a clash.
        QVERIFY(DataStoreFixture::exec("UPDATE TicketsTemplate SET ticketName = 'Mine'"));
        QFile file(path);
        // Grown sparsely: no time and no disk space spent.
        QVERIFY(file.resize(TicketFileCheck::maxFileBytes + 1));
        const QStringList before = snapshot(mainConnection.database());

        TicketFileDatabase reader(path, "Theirs", QString());
        // The version check still passes on the oversized file; the size bound is applied by the
        // template read.
        QVERIFY(reader.checkFileVersion());
        QCOMPARE(reader.readFileTemplate().ticketName(), QString());
        QCOMPARE(reader.fault(), TicketFileDatabase::OversizedFile);
        QVERIFY(!import(path, "Theirs", QString()));
        QCOMPARE(snapshot(mainConnection.database()), before);

        // Exactly maxFileBytes is allowed: the same file, shrunk by one byte, reads as Slip.
        QVERIFY(file.resize(TicketFileCheck::maxFileBytes));
        QCOMPARE(TicketFileDatabase(path, "Theirs", QString()).readFileTemplate().ticketName(),
                 QString("Slip"));
    }

    void replace_data()
    {
        QTest::addColumn<QString>("fileDamage");
        QTest::addColumn<QString>("mainDamage");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<bool>("imported");
        // Only an agreed replacement of Slip with no damage imports; every other row must leave
        // the store unchanged.
        QTest::newRow("agreed") << ""
                                << ""
                                << "Slip" << true;
        QTest::newRow("not agreed") << ""
                                    << ""
                                    << "" << false;
        QTest::newRow("bad control name")
            << "UPDATE TicketsDetail SET widgetName = 'a b' WHERE id = 5"
            << ""
            << "Slip" << false;
        // A trigger in the main store aborts every control insert, so the import fails partway and
        // must still leave the store as it was.
        QTest::newRow("control insert fails")
            << ""
            << "CREATE TRIGGER refuse BEFORE INSERT ON TicketsDetail BEGIN SELECT "
               "RAISE(ABORT, 'refused'); END"
            << "Slip" << false;
    }

    // Replacing is all or nothing: the old ticket with its print records and
    // batch rows stays unless the new one arrives whole.
    void replace()
    {
        QFETCH(QString, fileDamage);
        QFETCH(QString, mainDamage);
        QFETCH(QString, replace);
        QFETCH(bool, imported);
        QCOMPARE(addSlip("Bank", "Slip"), 1);
        const QString path = filePath("slip.sw");
        QCOMPARE(exportTicket(path, "Bank", "Slip"), 0);
        if (!fileDamage.isEmpty())
            QVERIFY(FileDatabase(path).exec(fileDamage));
        if (!mainDamage.isEmpty())
            QVERIFY(DataStoreFixture::exec(mainDamage));
        const QStringList before = snapshot(mainConnection.database());

        QCOMPARE(import(path, "Theirs", replace), imported);
        if (!imported) {
            QCOMPARE(snapshot(mainConnection.database()), before);
            return;
        }
        // The new template takes id 2, and the old row with id 1 is gone.
        QCOMPARE(mainRows("SELECT id, folderName, ticketName FROM TicketsTemplate"),
                 QStringList({"2|Theirs|Slip"}));
        QCOMPARE(mainRows("SELECT COUNT(*) FROM TicketsDetail"), QStringList({"5"}));
        // The GLOB matches names with an underscore and digits; only the new ticket's tables
        // remain, so Query_1 and Batch_1 were dropped.
        QCOMPARE(mainRows("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                          "name GLOB '*_[0-9]*' ORDER BY name"),
                 QStringList({"Batch_2", "Query_2"}));
        QCOMPARE(mainRows("SELECT COUNT(*) FROM Query_2"), QStringList({"0"}));
        QCOMPARE(mainRows("SELECT COUNT(*) FROM Batch_2"), QStringList({"0"}));
    }

    void templateWithoutControls()
    {
        // The lambda builds the template without controls in place, as the first argument.
        QVERIFY(TicketsTemplateDAO().addTemplate(
            [] {
                TicketsTemplate blank;
                blank.setFolderName("Bank");
                blank.setTicketName("Blank");
                return blank;
            }(),
            "GGJQ.cr2"));
        const QString path = filePath("blank.sw");
        QCOMPARE(exportTicket(path, "Bank", "Blank"), 0);
        TicketFileDatabase file(path, "Bank", "Blank");
        // Importing into the folder it came from, with Blank agreed, leaves only the new row,
        // which has id 2.
        QVERIFY(file.importFromFile());
        QCOMPARE(file.doneSteps().load(), file.importStepCount());
        QCOMPARE(mainRows("SELECT id, ticketName FROM TicketsTemplate"), QStringList({"2|Blank"}));
        // With no controls, the Query table holds only its id column.
        QCOMPARE(DataStoreFixture::columnNamesOf("Query_2"), QStringList({"id"}));
    }

    void oldFiles_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("inFile");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<bool>("imported");
        QTest::newRow(".S16") << ".S16" << QStringList({"Cheque"}) << "" << true;
        // A .S18 file here holds two templates, and both are imported in file order.
        QTest::newRow(".S18, two templates")
            << ".S18" << QStringList({"Cheque", "Receipt"}) << "" << true;
        QTest::newRow("agreed duplicate") << ".S17" << QStringList({"Slip"}) << "Slip" << true;
        QTest::newRow("duplicate not agreed") << ".S16" << QStringList({"Slip"}) << "" << false;
        QTest::newRow("one conflict among two")
            << ".S18" << QStringList({"Cheque", "Slip"}) << "" << false;
        // A file naming the same template twice is refused, although neither copy clashes with the
        // store.
        QTest::newRow("the same name twice")
            << ".S16" << QStringList({"Cheque", "Cheque"}) << "" << false;
    }

    void oldFiles()
    {
        QFETCH(QString, suffix);
        QFETCH(QStringList, inFile);
        QFETCH(QString, replace);
        QFETCH(bool, imported);
        QCOMPARE(addSlip("Bank", "Slip"), 1);
        const QString path = filePath("old" + suffix);
        QVERIFY(makeOldTicketFile(path, inFile));
        QVERIFY(TicketFileDatabase::isOldTicketFile(path));
        const TicketsTemplate read =
            TicketFileDatabase(path, QString(), QString()).readOldFileTemplate();
        // readOldFileTemplate reports the file's last template, with a real id only when that name
        // is already stored.
        QCOMPARE(read.ticketName(), inFile.last());
        QCOMPARE(read.id() != -1, inFile.last() == "Slip");
        const QStringList before = snapshot(mainConnection.database());

        TicketFileDatabase file(path, "Theirs", replace);
        QCOMPARE(file.importFromOldFile(), imported);
        if (!imported) {
            QCOMPARE(snapshot(mainConnection.database()), before);
            return;
        }
        QCOMPARE(file.doneSteps().load(), file.importStepCount());
        QStringList expected;
        // Without replacement the existing Slip, id 1, stays; in every row the file's templates
        // take ids from 2 on.
        if (replace.isEmpty())
            expected << "1|Bank|Slip|210.5";
        for (int i = 0; i < inFile.size(); ++i)
            expected << QString("%1|Theirs|%2|180.5").arg(i + 2).arg(inFile.at(i));
        QCOMPARE(mainRows("SELECT id, folderName, ticketName, ticketWidth FROM TicketsTemplate "
                          "ORDER BY id"),
                 expected);
        QCOMPARE(mainRows("SELECT hex(iconPicture) FROM TicketsTemplate WHERE id = 2"),
                 QStringList({"0069636F6E"}));
        QCOMPARE(DataStoreFixture::columnNamesOf("Query_2"),
                 QStringList({"id", "payee", "sum_1_"}));
        // The Batch table is checked for the last imported template, whose id is inFile.size() +
        // 1.
        QCOMPARE(DataStoreFixture::columnNamesOf("Batch_" + QString::number(inFile.size() + 1)),
                 QStringList({"id", "payee", "sum_1_"}));
    }

    // A real Access file that is no ticket file.
    void accessFileThatIsNoTicketFile()
    {
        QTemporaryDir folder;
        QString why;
        const QString mdb = LegacyFixtures::fetchMonitorMdb(folder.path(), &why);
        // The fixture may be unavailable, in which case the test is skipped with the reason given.
        if (mdb.isEmpty())
            QSKIP(qPrintable(why));
        const QString path = filePath("Monitor.S17");
        QVERIFY(QFile::copy(mdb, path));
        // QFile::copy keeps the source's permissions, so the copy is made writable by its owner.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(TicketFileDatabase(path, "Theirs", QString()).readOldFileTemplate().ticketName(),
                 QString());
        const QStringList before = snapshot(mainConnection.database());
        // The fetched database has no ticket templates, so reading it gives an empty name and
        // importing it is refused with the store untouched.
        QVERIFY(!TicketFileDatabase(path, "Theirs", QString()).importFromOldFile());
        QCOMPARE(snapshot(mainConnection.database()), before);
    }
};

QTEST_GUILESS_MAIN(TestTicketFileDatabase)
#include "tst_ticketfiledatabase.moc"
