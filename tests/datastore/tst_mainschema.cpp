/*
 * Tests ensureMainSchema, SystemVersionDAO, SystemVersionFacade and AccountSettingDAO on a main
 * database opened without its schema, so each test creates only the tables it needs.
 * storedCreateText reads the CREATE text SQLite keeps in sqlite_master, which must match character
 * for character. versionRows counts SystemVersion rows and returns -1 when the count query fails,
 * such as when the table is missing. The version tests cover a fresh file, an outdated row, an
 * empty table and a table that has lost row 1.
 */
#include "AccountSettingDAO.h"
#include "DataStoreFixture.h"
#include "MainDatabase.h"
#include "MainSchema.h"
#include "SystemVersionDAO.h"
#include "SystemVersionFacade.h"

#include <QSqlQuery>
#include <QtTest>

namespace {

QString storedCreateText(const QString &table)
{
    QSqlQuery query(mainConnection.database());
    query.prepare("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?");
    query.addBindValue(table);
    // Returns a null string when no table of that name exists.
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

int versionRows()
{
    QSqlQuery query(mainConnection.database());
    return query.exec("SELECT COUNT(*) FROM SystemVersion") && query.next() ? query.value(0).toInt()
                                                                            : -1;
}

} // namespace

class TestMainSchema : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void createTexts_data();
    void createTexts();
    void ensureIsIdempotent();
    void versionRowOnFreshFile();
    void versionRowRewritten();
    void versionTableWithoutRow();
    void versionRowsDoNotGrow();
    void selectMissingVersion();
    void insertAddsNextId();
    void accountSettingTwice();

private:
    QScopedPointer<DataStoreFixture> m_store;
};

void TestMainSchema::init()
{
    // Opens the store without tables, so every test starts from an empty file.
    m_store.reset(new DataStoreFixture(DataStoreFixture::WithoutSchema));
    QVERIFY(m_store->opened);
}

void TestMainSchema::cleanup()
{
    m_store.reset();
}

// Stored files depend on these texts character for character.
void TestMainSchema::createTexts_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("expected");
    QTest::newRow("SystemVersion")
        << "SystemVersion"
        << QStringLiteral(
               "CREATE TABLE SystemVersion ( id INTEGER PRIMARY KEY AUTOINCREMENT,majorVer VARCH"
               "AR(5),minorVer VARCHAR(5),revisedVer VARCHAR(5),databaseVer VARCHAR(5) )");
    QTest::newRow("TicketsTemplate")
        << "TicketsTemplate"
        << QStringLiteral(
               "CREATE TABLE TicketsTemplate( id INTEGER PRIMARY KEY AUTOINCREMENT,folderName VA"
               "RCHAR(20),ticketName VARCHAR(30),backgroundPicture BLOB,isPrintBackground BOOLEA"
               "N,iconPicture BLOB,isBlankBackground BOOLEAN,backgroundColor INTEGER,ticketWidth"
               " DECIMAL(10,2),ticketHeight DECIMAL(10,2),moveLeft DECIMAL(10,2),moveDown DECIMA"
               "L(10,2),isLandscape BOOLEAN,printScheme VARCHAR(20),paperSize VARCHAR(30),feedPo"
               "sition INTEGER,ticketFormula VARCHAR(50),frozenColumn INTEGER,rowHeight INTEGER,"
               "ticketVersion VARCHAR(10))");
    QTest::newRow("TicketsDetail")
        << "TicketsDetail"
        << QStringLiteral(
               "CREATE TABLE TicketsDetail( id INTEGER PRIMARY KEY AUTOINCREMENT,ticketName VARC"
               "HAR(30),widgetName VARCHAR(20),widgetType VARCHAR(20),displayMarginLeft DECIMAL("
               "10,2),displayMarginTop DECIMAL(10,2),displayWidth DECIMAL(10,2),displayHeight DE"
               "CIMAL(10,2),displayFont VARCHAR(30),displayFontColor INTEGER,displayBorderColor "
               "INTEGER,displayBackgroundColor INTEGER,displayForceColor INTEGER,isDisplayBorder"
               " BOOLEAN,displayBackgroundStyle INTEGER,defaultValue VARCHAR(30),isLocked BOOLEA"
               "N,isOnlyRead BOOLEAN,isVisible BOOLEAN,isUsed BOOLEAN,isRequired BOOLEAN,reserve"
               "1 VARCHAR(30),reserve2 VARCHAR(30),reserve3 VARCHAR(30),reserve4 VARCHAR(30),res"
               "erve5 VARCHAR(30),reserve6 VARCHAR(30),reserve7 VARCHAR(30),reserve8 VARCHAR(30)"
               ",reserve9 VARCHAR(30),reserve10 VARCHAR(30),reserve11 VARCHAR(30),reserve12 VARC"
               "HAR(30),reserve13 VARCHAR(30),reserve14 VARCHAR(30),reserve15 VARCHAR(30),reserv"
               "e16 VARCHAR(30),reserve17 VARCHAR(30),reserve18 VARCHAR(30),reserve19 VARCHAR(30"
               "),reserve20 VARCHAR(30),picture BLOB,memo VARCHAR(30),isPrint BOOLEAN,textContro"
               "l INTEGER,printFont VARCHAR(30),printFontColor INTEGER,printWordSpacing DECIMAL("
               "10,2),printFontOrientation INTEGER,printWidth DECIMAL(10,2),printHeight DECIMAL("
               "10,2),printMarginTop DECIMAL(10,2),printMarginLeft DECIMAL(10,2),relevanceTable "
               "VARCHAR(30),relevanceColumn VARCHAR(30),isDefaultGroup BOOLEAN,relevanceGroup  V"
               "ARCHAR(30),tab INTEGER,zOrder INTEGER,isEnterToNext BOOLEAN,isResetOnNewTicket B"
               "OOLEAN,code VARCHAR(30),isShow BOOLEAN,columnWidth DECIMAL(10,2),sort INTEGER,is"
               "Classify BOOLEAN)");
    QTest::newRow("InfoSummary")
        << "InfoSummary"
        << QStringLiteral(
               "CREATE TABLE InfoSummary( id INTEGER PRIMARY KEY AUTOINCREMENT,infoName VARCHAR(2"
               "0),columnName VARCHAR(20),isShow BOOLEAN,isReiterated BOOLEAN,columnWidth DECIMA"
               "L(10,2),columnSort INTEGER,isProtected BOOLEAN,tableSort INTEGER,isClassify BOOL"
               "EAN)");
    QTest::newRow("InfoSort") << "InfoSort"
                              << QStringLiteral(
                                     "CREATE TABLE InfoSort( id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                     "infoName VARCHAR(20),columnID INTEGER,sortStatement VARCHAR("
                                     "20))");
    QTest::newRow("AccountSetting")
        << "AccountSetting"
        << QStringLiteral(
               "CREATE TABLE AccountSetting( id INTEGER PRIMARY KEY AUTOINCREMENT,companyName VA"
               "RCHAR(30),startTime VARCHAR(30),currentTime VARCHAR(30),ieContextMenu BOOLEAN,ba"
               "ckupBeforeClosing BOOLEAN,enableAccount BOOLEAN,backupPath VARCHAR(30),lastBacku"
               "pDate VARCHAR(30),backupCycle INTEGER,exitReminder BOOLEAN,autoSaveTikAfterPrint"
               " BOOLEAN,autoSaveInfoAfterPrint\tBOOLEAN,allowMinimize BOOLEAN,shopManagement BO"
               "OLEAN,AutoSaveAddOne BOOLEAN,InfoRowHeight INTEGER,exportTemplate BOOLEAN,displa"
               "yBackground BOOLEAN,lastloginUserID INTEGER,lastDownloadModifyTime VARCHAR(30),l"
               "astRefreshTime VARCHAR(30) )");
}

void TestMainSchema::createTexts()
{
    QFETCH(QString, table);
    QFETCH(QString, expected);
    QVERIFY(ensureMainSchema());
    QCOMPARE(storedCreateText(table), expected);
}

void TestMainSchema::ensureIsIdempotent()
{
    QVERIFY(ensureMainSchema());
    const QStringList tables = mainConnection.database().tables();
    // The second call must succeed and add no table.
    QVERIFY(ensureMainSchema());
    QCOMPARE(mainConnection.database().tables(), tables);
}

void TestMainSchema::versionRowOnFreshFile()
{
    QVERIFY(ensureMainSchema());
    SystemVersionFacade facade;
    // storeProgramVersion writes row 1 holding the program version 02/03/01 and database version
    // 1.
    QVERIFY(!facade.hasVersionRow());
    facade.storeProgramVersion();
    QVERIFY(facade.hasVersionRow());
    QCOMPARE(versionRows(), 1);
    const SystemVersion stored = SystemVersionDAO().selectVersion(1, "GGJQ.cr2");
    QCOMPARE(stored.id(), 1);
    QCOMPARE(stored.majorVer(), QString("02"));
    QCOMPARE(stored.minorVer(), QString("03"));
    QCOMPARE(stored.revisedVer(), QString("01"));
    QCOMPARE(stored.databaseVer(), QString("1"));

    // Without the schema step, the table is created as well.
    closeMainDatabase();
    // Closing and deleting the file leaves a new, empty database behind; openMainDatabase returns
    // an empty string on success.
    QFile::remove(m_store->dir.filePath("GGJQ.cr2"));
    QCOMPARE(openMainDatabase(), QString());
    // storeProgramVersion creates the missing table itself before writing its row.
    facade.storeProgramVersion();
    QCOMPARE(versionRows(), 1);
}

void TestMainSchema::versionRowRewritten()
{
    SystemVersionDAO dao;
    QVERIFY(dao.createTable("GGJQ.cr2"));
    SystemVersion old;
    old.setMajorVer("01");
    old.setMinorVer("09");
    old.setRevisedVer("00");
    old.setDatabaseVer("0");
    QVERIFY(dao.insertVersionInTransaction(old, "GGJQ.cr2"));
    SystemVersionFacade().storeProgramVersion();
    // The old row is rewritten in place, so there is still one row, now holding 02 and 1.
    QCOMPARE(versionRows(), 1);
    QCOMPARE(dao.selectVersion(1, "GGJQ.cr2").majorVer(), QString("02"));
    QCOMPARE(dao.selectVersion(1, "GGJQ.cr2").databaseVer(), QString("1"));
}

void TestMainSchema::versionTableWithoutRow()
{
    SystemVersionDAO dao;
    QVERIFY(dao.createTable("GGJQ.cr2"));
    // createTable returns false when the table already exists; storeProgramVersion then fills the
    // empty table.
    QVERIFY(!dao.createTable("GGJQ.cr2"));
    SystemVersionFacade().storeProgramVersion();
    QCOMPARE(versionRows(), 1);
}

// A table whose row 1 is gone cannot get it back by an insert (the database
// numbers the row): start-ups then leave the table as it is.
void TestMainSchema::versionRowsDoNotGrow()
{
    SystemVersionDAO dao;
    QVERIFY(dao.createTable("GGJQ.cr2"));
    // The two inserts get ids 1 and 2; the delete leaves only id 2.
    QVERIFY(dao.insertVersion(SystemVersion(), "GGJQ.cr2"));
    QVERIFY(dao.insertVersion(SystemVersion(), "GGJQ.cr2"));
    QSqlQuery query(mainConnection.database());
    QVERIFY(query.exec("DELETE FROM SystemVersion WHERE id = 1"));
    // Three starts in a row must not add rows.
    for (int start = 0; start < 3; ++start)
        SystemVersionFacade().storeProgramVersion();
    QCOMPARE(versionRows(), 1);
}

void TestMainSchema::selectMissingVersion()
{
    SystemVersionDAO dao;
    // Without the table, and with a row id that is missing, selectVersion still returns a record
    // with id 1 and the program's version.
    QCOMPARE(dao.selectVersion(5, "GGJQ.cr2").id(), 1); // no table at all
    QVERIFY(dao.createTable("GGJQ.cr2"));
    const SystemVersion missing = dao.selectVersion(5, "GGJQ.cr2");
    QCOMPARE(missing.id(), 1);
    QCOMPARE(missing.majorVer(), QString("02"));
    QVERIFY(!dao.importFromOldDatabase());
}

void TestMainSchema::insertAddsNextId()
{
    SystemVersionDAO dao;
    QVERIFY(dao.createTable("GGJQ.cr2"));
    QVERIFY(dao.insertVersion(SystemVersion(), "GGJQ.cr2"));
    SystemVersion second;
    // The id set on the record is ignored on insert: the new row gets id 2.
    second.setId(1);
    second.setMajorVer("09");
    QVERIFY(dao.insertVersion(second, "GGJQ.cr2"));
    QCOMPARE(dao.selectVersion(2, "GGJQ.cr2").majorVer(), QString("09"));
    // An update addresses the record's id; a missing id still runs.
    second.setId(7);
    // Updating id 7 touches no row, yet it returns true and adds nothing.
    QVERIFY(dao.updateVersion(second, "GGJQ.cr2"));
    QCOMPARE(versionRows(), 2);
}

void TestMainSchema::accountSettingTwice()
{
    AccountSettingDAO dao;
    QVERIFY(dao.createTable("GGJQ.cr2"));
    QVERIFY(!dao.createTable("GGJQ.cr2"));
    QVERIFY(!dao.importFromOldDatabase());
    QSqlQuery query(mainConnection.database());
    QVERIFY(query.exec("PRAGMA table_info(AccountSetting)"));
    QStringList columns;
    while (query.next())
        columns << query.value(1).toString();
    QCOMPARE(columns.size(), 22);
    QVERIFY(columns.contains("AutoSaveAddOne") && columns.contains("lastloginUserID"));
}

QTEST_MAIN(TestMainSchema)
#include "tst_mainschema.moc"
