/*
 * Checks InfoTableService, which keeps InfoSummary rows and the Info_ data tables in step: each
 * table has an own row whose columnName is "id" plus one row per user column, and its data table
 * is named Info_ followed by the own row's id. Tests build tables through the service with
 * makeTable, then compare what DataStoreFixture reads back, covering create, rename, copy, delete,
 * column changes, protection, sort positions and pending summaries. The last groups feed hostile
 * or invalid names and check that nothing is read or changed. QtTest gives every test function a
 * fresh fixture through init and cleanup.
 */
#include "DataStoreFixture.h"
#include "InfoSummaryFacade.h"
#include "InfoTableHelper.h"
#include "InfoTableService.h"
#include "MainDatabase.h"

#include <QSqlQuery>
#include <QtTest>

namespace {

QSqlDatabase db()
{
    return mainConnection.database();
}

QString dataTable(const QString &infoName)
{
    // The name comes from the facade; readsByName shows that an unknown infoName yields the bare
    // prefix "Info_".
    return InfoSummaryFacade().dataTableName(infoName);
}

// A table through the service, with user columns and rows of values.
void makeTable(const QString &name, int sort, const QStringList &columns,
               const QList<QStringList> &rows = {})
{
    // When a QVERIFY in this helper fails, the helper returns early but the calling test keeps
    // running, already marked as failed.
    InfoTableService service;
    InfoSummary own;
    own.setInfoName(name);
    own.setColumnName("id");
    own.setTableSort(sort);
    QVERIFY(service.createInfoTable(own));
    for (const QString &column : columns)
        QVERIFY(service.addColumn(name, column));
    for (const QStringList &row : rows) {
        QStringList quoted;
        // Column names are double-quoted so that names such as "2024" are read as identifiers.
        for (const QString &column : columns)
            quoted << QLatin1Char('"') + column + QLatin1Char('"');
        // One placeholder per value: three values give "?,?,?," and chopped(1) drops the last
        // comma. Values are bound, not spliced into the SQL, and each row must hold one value per
        // column.
        const QString marks = QString("?,").repeated(row.size()).chopped(1);
        QVERIFY(DataStoreFixture::exec(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                           .arg(dataTable(name), quoted.join(','), marks),
                                       QVariantList(row.cbegin(), row.cend())));
    }
}

} // namespace

class TestInfoTableService : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void createTable();
    void createTakesIdFromInsert();
    void createExistingName();
    void renameTable();
    void copyTable();
    void copyRefused();
    void lockRule_data();
    void lockRule();
    void swapPositions();
    void deleteAndRenumber();
    void deleteWithoutDataTable();
    void pendingSummariesInListOrder();
    void addColumn();
    void renameColumn();
    void renameColumnToTakenName();
    void deleteColumn_data();
    void deleteColumn();
    void readsByName();
    void hostileNames_data();
    void hostileNames();
    void refusesInvalidNames_data();
    void refusesInvalidNames();

private:
    QScopedPointer<DataStoreFixture> m_store;
};

void TestInfoTableService::init()
{
    m_store.reset(new DataStoreFixture);
    QVERIFY(m_store->opened);
}

void TestInfoTableService::cleanup()
{
    m_store.reset();
}

void TestInfoTableService::createTable()
{
    makeTable("Clients", 2, {});
    // A new table's own row is stored protected (isProtected 1) with the sort position passed in.
    QCOMPARE(DataStoreFixture::rows(
                 "SELECT infoName, columnName, tableSort, isProtected FROM InfoSummary"),
             QStringList{"Clients|id|2|1"});
    const QString id = DataStoreFixture::rows("SELECT id FROM InfoSummary").first();
    // The data table takes its number from the own row's id.
    QCOMPARE(dataTable("Clients"), "Info_" + id);
    QCOMPARE(DataStoreFixture::columnNamesOf("Info_" + id), QStringList{"id"});
    InfoTableService service;
    QVERIFY(service.isProtected("Clients"));
    QCOMPARE(service.infoTableSummary("Clients").tableSort(), 2);
    QCOMPARE(service.infoTableSummary("Clients").infoName(), QString("Clients"));
    // An unknown name gives an empty summary whose tableSort is -1.
    QCOMPARE(service.infoTableSummary("Nobody").tableSort(), -1);
    QVERIFY(service.infoTableSummary("Nobody").infoName().isEmpty());
}

// A column row left over under the same name comes first by id; the new
// table must still get its own number.
void TestInfoTableService::createTakesIdFromInsert()
{
    // This leftover row takes id 1, so the own row inserted next gets id 2.
    QVERIFY(DataStoreFixture::exec(
        "INSERT INTO InfoSummary (infoName, columnName) VALUES ('Clients', 'Name')"));
    makeTable("Clients", 0, {});
    // The number must come from the inserted row itself; a lookup by name would find the leftover
    // row with id 1.
    QCOMPARE(dataTable("Clients"), QString("Info_2"));
    QVERIFY(db().tables().contains("Info_2"));
    QVERIFY(!db().tables().contains("Info_1"));
}

void TestInfoTableService::createExistingName()
{
    makeTable("Clients", 0, {"Name"}, {{"Ann"}});
    InfoSummary own;
    own.setInfoName("Clients");
    own.setColumnName("id");
    QVERIFY(!InfoTableService().createInfoTable(own));
    // Still only the own row and the Name row, and the data is untouched.
    QCOMPARE(DataStoreFixture::rows("SELECT COUNT(*) FROM InfoSummary"), QStringList{"2"});
    QCOMPARE(DataStoreFixture::rowsOf(dataTable("Clients")), QStringList{"1|Ann"});
}

void TestInfoTableService::renameTable()
{
    makeTable("Clients", 0, {"Name"}, {{"Ann"}});
    const QString table = dataTable("Clients");
    InfoTableService service;
    QVERIFY(service.renameInfoTable("Clients", "Customers"));
    // Only infoName changes; the data table keeps its number.
    QCOMPARE(dataTable("Customers"), table);
    QCOMPARE(service.columnNames("Customers"), QStringList({"id", "Name"}));
    QVERIFY(service.columnNames("Clients").isEmpty());
    QCOMPARE(service.columnValues("Customers", "Name"), QStringList{"Ann"});
    // Renaming a name that does not exist still returns true.
    QVERIFY(service.renameInfoTable("Nobody", "Other"));
}

void TestInfoTableService::copyTable()
{
    makeTable("Clients", 0, {"Name", "2024"}, {{"Ann", "a"}, {"Bob", "b"}, {"Cy", "c"}});
    // Deleting id 2 leaves a gap the copy must keep: the copied rows are 1 and 3.
    QVERIFY(DataStoreFixture::exec("DELETE FROM \"" + dataTable("Clients") + "\" WHERE id = 2"));
    // Column rows keep their own tableSort in the copy (Name stays 7, 2024 stays -1), while the
    // copy's own row takes the position 4 passed in.
    QVERIFY(
        DataStoreFixture::exec("UPDATE InfoSummary SET tableSort = 7 WHERE columnName = 'Name'"));
    // The InfoSort row must be duplicated under the copy's name.
    QVERIFY(DataStoreFixture::exec(
        "INSERT INTO InfoSort (infoName, columnID, sortStatement) VALUES (?, 3, 'asc')",
        {"Clients"}));
    QVERIFY(InfoTableService().copyInfoTable("Clients", "Copy", 4));

    const QString copy = dataTable("Copy");
    QVERIFY(copy != dataTable("Clients"));
    // Like any table, the copy is named after its own row's id.
    QCOMPARE(copy, "Info_" + DataStoreFixture::rows(
                                 "SELECT id FROM InfoSummary WHERE infoName = 'Copy' AND "
                                 "columnName = 'id'")
                                 .first());
    QCOMPARE(DataStoreFixture::columnNamesOf(copy), QStringList({"id", "Name", "2024"}));
    QCOMPARE(DataStoreFixture::rowsOf(copy), QStringList({"1|Ann|a", "3|Cy|c"}));
    QCOMPARE(DataStoreFixture::rows(
                 "SELECT columnName, tableSort FROM InfoSummary WHERE infoName = 'Copy' ORDER "
                 "BY id"),
             QStringList({"id|4", "Name|7", "2024|-1"}));
    QCOMPARE(DataStoreFixture::rows(
                 "SELECT columnID, sortStatement FROM InfoSort WHERE infoName = 'Copy'"),
             QStringList{"3|asc"});
    // The source table is left as it was.
    QCOMPARE(DataStoreFixture::rowsOf(dataTable("Clients")), QStringList({"1|Ann|a", "3|Cy|c"}));
}

void TestInfoTableService::copyRefused()
{
    makeTable("Clients", 0, {"Name"}, {{"Ann"}});
    makeTable("Other", 1, {"Phone"});
    const QStringList before = DataStoreFixture::rows("SELECT * FROM InfoSummary");
    InfoTableService service;
    // Copying onto an existing name or from an unknown one fails, and neither leaves anything
    // behind: InfoSummary matches its snapshot and only the two Info_ tables exist.
    QVERIFY(!service.copyInfoTable("Clients", "Other", 2));
    QVERIFY(!service.copyInfoTable("Nobody", "Copy", 2));
    QCOMPARE(DataStoreFixture::rows("SELECT * FROM InfoSummary"), before);
    QCOMPARE(db().tables().filter("Info_").size(), 2);
}

void TestInfoTableService::lockRule_data()
{
    QTest::addColumn<QVariantList>("flags"); // isProtected of the own row, then the columns
    QTest::addColumn<bool>("locked");
    QTest::newRow("all protected") << QVariantList{true, true} << true;
    QTest::newRow("one column open") << QVariantList{true, false} << false;
    QTest::newRow("own row open") << QVariantList{false, true, true} << false;
    QTest::newRow("no rows at all") << QVariantList{} << true;
}

void TestInfoTableService::lockRule()
{
    QFETCH(QVariantList, flags);
    QFETCH(bool, locked);
    // Row 0 is the own row named id, the rest are columns c1, c2 and so on. A table counts as
    // locked only when every row is protected, and having no rows at all also counts as locked.
    for (int i = 0; i < flags.size(); ++i)
        QVERIFY(DataStoreFixture::exec(
            "INSERT INTO InfoSummary (infoName, columnName, isProtected) VALUES "
            "('Clients', ?, ?)",
            {i == 0 ? QString("id") : QString("c%1").arg(i), flags.at(i)}));
    QCOMPARE(InfoTableService().isProtected("Clients"), locked);
}

void TestInfoTableService::swapPositions()
{
    makeTable("A", 0, {"x"});
    makeTable("B", 1, {});
    makeTable("C", 2, {});
    InfoTableService service;
    // Swaps the tables at positions 0 and 1; afterwards no row holds the third value 3, and A's
    // column row keeps -1, so only own rows move.
    QVERIFY(service.swapTableSort(0, 1, 3));
    QCOMPARE(service.infoTableNames(), QStringList({"B", "A", "C"}));
    QCOMPARE(DataStoreFixture::rows("SELECT COUNT(*) FROM InfoSummary WHERE tableSort = 3"),
             QStringList{"0"});
    QCOMPARE(DataStoreFixture::rows("SELECT tableSort FROM InfoSummary WHERE columnName = 'x'"),
             QStringList{"-1"});

    // Lock Table toggles every row; a null column name means the whole table.
    QVERIFY(service.setProtected("A", false, QString()));
    QVERIFY(!service.isProtected("A"));
    QVERIFY(service.setProtected("A", true, QString()));
    // An empty but non-null string is not read as the whole table, so A stays locked.
    QVERIFY(service.setProtected("A", false, QString("")));
    QVERIFY(service.isProtected("A"));
    // Opening one column is enough for the whole table to count as unlocked.
    QVERIFY(service.setProtected("A", false, "x"));
    QVERIFY(!service.isProtected("A"));
}

void TestInfoTableService::deleteAndRenumber()
{
    makeTable("A", 0, {"x"}, {{"1"}});
    makeTable("B", 1, {});
    makeTable("C", 2, {});
    QVERIFY(DataStoreFixture::exec("INSERT INTO InfoSort (infoName, columnID) VALUES ('A', 1)"));
    const QString table = dataTable("A");
    InfoTableService service;
    // Deleting removes the data table, every InfoSummary row of the name and its InfoSort row.
    QVERIFY(service.deleteInfoTable("A"));
    QVERIFY(!db().tables().contains(table));
    QCOMPARE(DataStoreFixture::rows("SELECT COUNT(*) FROM InfoSummary WHERE infoName = 'A'"),
             QStringList{"0"});
    QCOMPARE(DataStoreFixture::rows("SELECT COUNT(*) FROM InfoSort"), QStringList{"0"});
    // B and C still sit at positions 1 and 2; the pending summaries carry their new positions 0
    // and 1, and updateTableSorts writes them.
    for (const QString &name : {QString("B"), QString("C")}) {
        InfoSummary pending;
        pending.setInfoName(name);
        pending.setTableSort(name == "B" ? 0 : 1);
        service.appendPendingSummary(pending);
    }
    QVERIFY(service.updateTableSorts());
    QCOMPARE(
        DataStoreFixture::rows("SELECT infoName, tableSort FROM InfoSummary ORDER BY tableSort"),
        QStringList({"B|0", "C|1"}));
    // A second delete fails because the name is gone.
    QVERIFY(!service.deleteInfoTable("A"));
}

void TestInfoTableService::deleteWithoutDataTable()
{
    makeTable("A", 0, {"x"});
    QVERIFY(DataStoreFixture::exec("INSERT INTO InfoSort (infoName, columnID) VALUES ('A', 1)"));
    QVERIFY(DataStoreFixture::exec("DROP TABLE \"" + dataTable("A") + "\""));
    // With the data table already dropped, the delete fails and removes nothing: both InfoSummary
    // rows and the InfoSort row remain.
    QVERIFY(!InfoTableService().deleteInfoTable("A"));
    QCOMPARE(DataStoreFixture::rows("SELECT COUNT(*) FROM InfoSummary"), QStringList{"2"});
    QCOMPARE(DataStoreFixture::rows("SELECT COUNT(*) FROM InfoSort"), QStringList{"1"});
}

void TestInfoTableService::pendingSummariesInListOrder()
{
    makeTable("A", 0, {});
    InfoTableService service;
    InfoSummary pending;
    pending.setInfoName("A");
    pending.setTableSort(5);
    // The same summary is appended twice with different positions; updateTableSorts applies them
    // in list order, so the later 8 wins.
    service.appendPendingSummary(pending);
    pending.setTableSort(8);
    service.appendPendingSummary(pending);
    QVERIFY(service.updateTableSorts());
    QCOMPARE(service.infoTableSummary("A").tableSort(), 8);

    // The list is kept: inserting it adds both rows as they stand.
    QVERIFY(service.insertPendingSummaries());
    // Id 1 is A's own row; ids 2 and 3 are the rows the pending list added.
    QCOMPARE(DataStoreFixture::rows("SELECT tableSort FROM InfoSummary WHERE id > 1 ORDER BY id"),
             QStringList({"5", "8"}));
}

void TestInfoTableService::addColumn()
{
    makeTable("Clients", 0, {}, {});
    InfoTableService service;
    QVERIFY(service.addColumn("Clients", "Phone"));
    QCOMPARE(service.columnNames("Clients"), QStringList({"id", "Phone"}));
    // A new column row gets tableSort -1 and is protected.
    QCOMPARE(DataStoreFixture::rows(
                 "SELECT tableSort, isProtected FROM InfoSummary WHERE columnName = 'Phone'"),
             QStringList{"-1|1"});
    QSqlQuery query(db());
    QVERIFY(query.exec("PRAGMA table_info(\"" + dataTable("Clients") + "\")"));
    QVERIFY(query.last());
    QCOMPARE(query.value(1).toString() + " " + query.value(2).toString(),
             QString("Phone VARCHAR(30)"));
    QVERIFY(service.columnExists("Clients", "Phone"));
    // Column names are compared case-sensitively.
    QVERIFY(!service.columnExists("Clients", "phone"));

    // A failed step leaves no description row behind.
    QVERIFY(!service.addColumn("Clients", "Phone"));
    QVERIFY(!service.addColumn("Nobody", "Phone"));
    // Two rows: the own row and Phone.
    QCOMPARE(DataStoreFixture::rows("SELECT COUNT(*) FROM InfoSummary"), QStringList{"2"});
}

void TestInfoTableService::renameColumn()
{
    makeTable("Clients", 0, {"Name", "2024", "Phone"}, {{"Ann", "a", "1"}, {"Bob", "b", "2"}});
    const QString table = dataTable("Clients");
    // Deleting id 1 and inserting id 9 leave ids 2 and 9, so the rename must carry ids over
    // unchanged.
    QVERIFY(DataStoreFixture::exec("DELETE FROM \"" + table + "\" WHERE id = 1"));
    QVERIFY(DataStoreFixture::exec("INSERT INTO \"" + table + "\" VALUES (9, 'Cy', 'c', '3')"));
    InfoTableService service;
    QVERIFY(service.renameColumn("Clients", "2024", "Year"));
    QCOMPARE(service.columnNames("Clients"), QStringList({"id", "Name", "Year", "Phone"}));
    QCOMPARE(DataStoreFixture::columnNamesOf(table), QStringList({"id", "Name", "Year", "Phone"}));
    QCOMPARE(DataStoreFixture::rowsOf(table), QStringList({"2|Bob|b|2", "9|Cy|c|3"}));
    QCOMPARE(service.columnValues("Clients", "Year"), QStringList({"b", "c"}));
}

void TestInfoTableService::renameColumnToTakenName()
{
    makeTable("Clients", 0, {"Name", "Phone"}, {{"Ann", "1"}});
    const QString table = dataTable("Clients");
    InfoTableService service;
    // Renaming onto an existing column, or in an unknown table, fails and leaves both InfoSummary
    // and the data table as they were.
    QVERIFY(!service.renameColumn("Clients", "Phone", "Name"));
    QVERIFY(!service.renameColumn("Nobody", "Phone", "Fax"));
    QCOMPARE(service.columnNames("Clients"), QStringList({"id", "Name", "Phone"}));
    QCOMPARE(DataStoreFixture::columnNamesOf(table), QStringList({"id", "Name", "Phone"}));
    QCOMPARE(DataStoreFixture::rowsOf(table), QStringList{"1|Ann|1"});
}

void TestInfoTableService::deleteColumn_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QStringList>("expected");
    // Columns: the user columns created, the one removed, and the data rows expected afterwards as
    // id|values.
    QTest::newRow("middle column")
        << QStringList{"Name", "2024", "Phone"} << "Name" << QStringList({"1|a|1", "2|c|3"});
    QTest::newRow("only column") << QStringList{"Name"} << "Name" << QStringList({"1", "2"});
}

// Rows 1 and 3 remain after a deletion, and come back renumbered 1 and 2.
void TestInfoTableService::deleteColumn()
{
    QFETCH(QStringList, columns);
    QFETCH(QString, removed);
    QFETCH(QStringList, expected);
    // Each row is cut to one value per column: with the single column Name the rows are x, y and
    // z.
    const QList<QStringList> rows = {QStringList({"x", "a", "1"}).mid(0, columns.size()),
                                     QStringList({"y", "b", "2"}).mid(0, columns.size()),
                                     QStringList({"z", "c", "3"}).mid(0, columns.size())};
    makeTable("Clients", 0, columns, rows);
    QVERIFY(DataStoreFixture::exec("DELETE FROM \"" + dataTable("Clients") + "\" WHERE id = 2"));
    InfoTableService service;
    QVERIFY(service.deleteColumn("Clients", removed));
    // Expected names: id followed by the created columns without the removed one.
    QStringList kept = columns;
    kept.removeAll(removed);
    QCOMPARE(service.columnNames("Clients"), QStringList{"id"} + kept);
    QCOMPARE(DataStoreFixture::columnNamesOf(dataTable("Clients")), QStringList{"id"} + kept);
    QCOMPARE(DataStoreFixture::rowsOf(dataTable("Clients")), expected);
}

void TestInfoTableService::readsByName()
{
    makeTable("Clients", 0, {"Name", "Phone"}, {{"Ann", "1"}, {"Bob", "2"}});
    const QString table = dataTable("Clients");
    InfoTableService service;
    // rowCount looks up by infoName, rowCountOfTable by table name; both see the two rows.
    QCOMPARE(service.rowCount("Clients"), 2);
    QCOMPARE(service.rowCountOfTable(table), 2);
    QCOMPARE(service.rowValues("Clients", {"Phone", "Name"}, 1), QStringList({"2", "Bob"}));
    QCOMPARE(service.columnValuesOfTable(table, "Name"), QStringList({"Ann", "Bob"}));
    // A Batch_ table has no InfoSummary row, yet the by-table readers still accept it.
    QVERIFY(DataStoreFixture::exec("CREATE TABLE Batch_4 ( id INTEGER PRIMARY KEY, edit1 TEXT )"));
    QVERIFY(DataStoreFixture::exec("INSERT INTO Batch_4 VALUES (1, 'v')"));
    QCOMPARE(service.columnValuesOfTable("Batch_4", "edit1"), QStringList{"v"});
    QCOMPARE(service.rowCountOfTable("Batch_4"), 1);
    QCOMPARE(InfoSummaryFacade().dataTableName("Nobody"), QString("Info_"));
}

// Names from stored bindings or imported files: only existing tables and
// the columns InfoSummary lists for them are read.
void TestInfoTableService::hostileNames_data()
{
    QTest::addColumn<QString>("infoName");
    QTest::addColumn<QString>("table"); // "@" stands for the data table of Clients
    QTest::addColumn<QString>("column");
    QTest::newRow("unlisted column") << "Clients"
                                     << "@"
                                     << "Secret";
    QTest::newRow("expression") << "Clients"
                                << "@"
                                << "Name FROM Keep --";
    QTest::newRow("quote") << "Clients"
                           << "@"
                           << "Name\" FROM Keep --";
    QTest::newRow("other table") << "Nobody"
                                 << "Keep"
                                 << "x";
    QTest::newRow("unknown number") << "Nobody"
                                    << "Info_99"
                                    << "Name";
    QTest::newRow("missing batch table") << "Nobody"
                                         << "Batch_5"
                                         << "edit1";
}

void TestInfoTableService::hostileNames()
{
    QFETCH(QString, infoName);
    QFETCH(QString, table);
    QFETCH(QString, column);
    makeTable("Clients", 0, {"Name"}, {{"Ann"}});
    // Resolved here because the data table name exists only once makeTable has run.
    if (table == "@")
        table = dataTable("Clients");
    // Secret is added directly, so it is in the data table but not in InfoSummary and must not be
    // readable.
    QVERIFY(DataStoreFixture::exec("ALTER TABLE \"" + dataTable("Clients") +
                                   "\" ADD COLUMN Secret TEXT"));
    // Keep and its one row show afterwards that no smuggled statement ran.
    QVERIFY(DataStoreFixture::exec("CREATE TABLE Keep ( x TEXT )"));
    QVERIFY(DataStoreFixture::exec("INSERT INTO Keep VALUES ('kept')"));
    InfoTableService service;
    QVERIFY(service.columnValues(infoName, column).isEmpty());
    QVERIFY(service.rowValues(infoName, {"Name", column}, 0).isEmpty());
    QVERIFY(service.columnValuesOfTable(table, column).isEmpty());
    // The real Clients table has rows, so the zero count is checked only for the other names.
    if (table != dataTable("Clients"))
        QCOMPARE(service.rowCountOfTable(table), 0);
    QCOMPARE(DataStoreFixture::rows("SELECT x FROM Keep"), QStringList{"kept"});
}

// Names against the rule never reach InfoSummary nor a data table, whatever
// the caller: every changing operation refuses them with false.
void TestInfoTableService::refusesInvalidNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("keyword") << "select";
    QTest::newRow("blank inside") << "Phone 2";
    // Cases: empty, an SQL keyword, a name with a blank, and a quote followed by a statement.
    QTest::newRow("statement") << "x\"; DROP TABLE T; --";
}

void TestInfoTableService::refusesInvalidNames()
{
    QFETCH(QString, name);
    makeTable("Clients", 0, {"Name"}, {{"Ann"}});
    const QString table = dataTable("Clients");
    // Snapshots taken before the calls; every call below must fail and leave them unchanged.
    const QStringList summary = DataStoreFixture::rows("SELECT * FROM InfoSummary");
    const QStringList tables = db().tables();
    InfoTableService service;
    InfoSummary own;
    own.setInfoName(name);
    own.setColumnName("id");
    QVERIFY(!service.createInfoTable(own));
    QVERIFY(!service.renameInfoTable("Clients", name));
    QVERIFY(!service.copyInfoTable("Clients", name, 1));
    QVERIFY(!service.addColumn("Clients", name));
    QVERIFY(!service.renameColumn("Clients", "Name", name));
    // The free helpers refuse these names on their own too, not only through the service.
    QVERIFY(!renameInfoColumn(table, {"id", "Name"}, "Name", name));
    QVERIFY(!addInfoColumn(table, name));
    QCOMPARE(DataStoreFixture::rows("SELECT * FROM InfoSummary"), summary);
    QCOMPARE(db().tables(), tables);
    QCOMPARE(DataStoreFixture::columnNamesOf(table), QStringList({"id", "Name"}));
    QCOMPARE(DataStoreFixture::rowsOf(table), QStringList{"1|Ann"});
}

QTEST_GUILESS_MAIN(TestInfoTableService)
#include "tst_infotableservice.moc"
