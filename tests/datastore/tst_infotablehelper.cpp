/*
 * Checks the free helpers that add, keep and rename columns of Info_ data tables, read their
 * values and count their rows, all working directly on SQL tables. QtTest runs init before and
 * cleanup after every test function, so each test starts on a fresh fixture holding Info_3 (ids 4,
 * 9 and 12, with gaps) and an unrelated table Keep. The local rows() helper reads tables through
 * mainConnection itself, so results do not depend on the helpers under test. The hostile-name
 * cases use Keep to show that refused names leave other tables alone.
 */
#include "DataStoreFixture.h"
#include "InfoTableHelper.h"
#include "MainDatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// Rows of the table as "id:value,value" in id order.
QStringList rows(const QString &table)
{
    QStringList result;
    QSqlQuery query(mainConnection.database());
    // ORDER BY 1 sorts by the first column, the id. A failed query yields one "<failed>" entry, so
    // a comparison against any expected list, even an empty one, fails instead of passing.
    if (!query.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(table)))
        return {QStringLiteral("<failed>")};
    while (query.next()) {
        QStringList values;
        // Starts at 1 because column 0, the id, goes before the colon: the row (4, 'Ann', 'a24',
        // '111') becomes "4:Ann,a24,111". A NULL value turns into an empty string.
        for (int i = 1; i < query.record().count(); ++i)
            values << query.value(i).toString();
        result << query.value(0).toString() + QLatin1Char(':') + values.join(QLatin1Char(','));
    }
    return result;
}

} // namespace

class TestInfoTableHelper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void addColumn();
    void keepColumns_data();
    void keepColumns();
    void renameKeepsIdsAndValues();
    void renameWithUnknownOrDoubledName();
    void valuesInIdOrder();
    void missingColumnsAreNoText();
    void rowValues_data();
    void rowValues();
    void countRowsOfMissingTable();
    void hostileTableNames_data();
    void hostileTableNames();

private:
    // Owns the fixture; cleanup resets it so no table carries over into the next test.
    QScopedPointer<DataStoreFixture> m_store;
};

// Info_3 holds three rows with gaps in the ids; "2024" is a column name.
void TestInfoTableHelper::init()
{
    m_store.reset(new DataStoreFixture(DataStoreFixture::WithoutSchema));
    QVERIFY(m_store->opened);
    QVERIFY(DataStoreFixture::exec(
        "CREATE TABLE Info_3 ( id INTEGER PRIMARY KEY AUTOINCREMENT, Name VARCHAR(30), "
        "\"2024\" VARCHAR(30), Phone VARCHAR(30) )"));
    // Explicit ids leave gaps, which lets tests tell preserved ids (rename) from renumbered ones
    // (keep).
    QVERIFY(DataStoreFixture::exec("INSERT INTO Info_3 VALUES (4, 'Ann', 'a24', '111')"));
    QVERIFY(DataStoreFixture::exec("INSERT INTO Info_3 VALUES (9, 'Bob', 'b24', '222')"));
    QVERIFY(DataStoreFixture::exec("INSERT INTO Info_3 VALUES (12, 'Cy', 'c24', '333')"));
    QVERIFY(DataStoreFixture::exec("CREATE TABLE Keep ( x INTEGER )"));
}

void TestInfoTableHelper::cleanup()
{
    m_store.reset();
}

void TestInfoTableHelper::addColumn()
{
    QVERIFY(addInfoColumn("Info_3", "Email"));
    QCOMPARE(DataStoreFixture::columnNamesOf("Info_3").last(), QString("Email"));
    // The new column is NULL in existing rows, which rows() shows as the empty value after the
    // last comma.
    QCOMPARE(rows("Info_3").first(), QString("4:Ann,a24,111,"));
    // A column that already exists and a table that does not exist both make addInfoColumn return
    // false.
    QVERIFY(!addInfoColumn("Info_3", "Email"));
    QVERIFY(!addInfoColumn("Info_8", "Email"));
}

void TestInfoTableHelper::keepColumns_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("expected");
    // Columns: the list passed to keepInfoColumns, the column names expected afterwards and the
    // rows expected afterwards. Ids come back as 1, 2, 3 instead of 4, 9, 12, so keeping columns
    // renumbers the rows.
    QTest::newRow("drop Phone, digits column kept")
        << QStringList{"id", "Name", "2024"} << QStringList{"id", "Name", "2024"}
        << QStringList{"1:Ann,a24", "2:Bob,b24", "3:Cy,c24"};
    // The first list entry stands for the id column whatever text it holds, so {"Phone", "Phone"}
    // keeps id and Phone.
    QTest::newRow("first entry skipped whatever it holds")
        << QStringList{"Phone", "Phone"} << QStringList{"id", "Phone"}
        << QStringList{"1:111", "2:222", "3:333"};
    QTest::newRow("id alone") << QStringList{"id"} << QStringList{"id"}
                              << QStringList{"1:", "2:", "3:"};
}

void TestInfoTableHelper::keepColumns()
{
    QFETCH(QStringList, list);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, expected);
    QVERIFY(keepInfoColumns("Info_3", list));
    QCOMPARE(DataStoreFixture::columnNamesOf("Info_3"), columns);
    QCOMPARE(rows("Info_3"), expected);
    QVERIFY(!mainConnection.database().tables().contains("Info_temp"));
}

void TestInfoTableHelper::renameKeepsIdsAndValues()
{
    // The list names the columns in table order with the old name in its place; unlike
    // keepInfoColumns, ids 4, 9 and 12 survive.
    QVERIFY(renameInfoColumn("Info_3", {"id", "Name", "2024", "Phone"}, "2024", "Year"));
    QCOMPARE(DataStoreFixture::columnNamesOf("Info_3"),
             QStringList({"id", "Name", "Year", "Phone"}));
    QCOMPARE(rows("Info_3"), QStringList({"4:Ann,a24,111", "9:Bob,b24,222", "12:Cy,c24,333"}));
    // The list may already hold the new name, as InfoSummary gives it.
    QVERIFY(renameInfoColumn("Info_3", {"id", "Name", "2025", "Phone"}, "Year", "2025"));
    QCOMPARE(DataStoreFixture::columnNamesOf("Info_3"),
             QStringList({"id", "Name", "2025", "Phone"}));
    QCOMPARE(rows("Info_3").last(), QString("12:Cy,c24,333"));
}

void TestInfoTableHelper::renameWithUnknownOrDoubledName()
{
    // An old name that is not a column is no error: the call returns true and changes neither
    // columns nor rows.
    QVERIFY(renameInfoColumn("Info_3", {"id", "Name", "2024", "Phone"}, "Fax", "Mobile"));
    QCOMPARE(DataStoreFixture::columnNamesOf("Info_3"),
             QStringList({"id", "Name", "2024", "Phone"}));
    QCOMPARE(rows("Info_3").size(), 3);

    // The failing call runs inside an explicit transaction; after ROLLBACK the table must still
    // show its original columns and first row.
    QVERIFY(DataStoreFixture::exec("BEGIN"));
    QVERIFY(!renameInfoColumn("Info_3", {"id", "Name", "Name", "Phone"}, "Name", "First"));
    QVERIFY(DataStoreFixture::exec("ROLLBACK"));
    QCOMPARE(DataStoreFixture::columnNamesOf("Info_3"),
             QStringList({"id", "Name", "2024", "Phone"}));
    QCOMPARE(rows("Info_3").first(), QString("4:Ann,a24,111"));
}

// An index on the column would let SQLite answer from the index, in value
// order; option n of a combo box must still be row n.
void TestInfoTableHelper::valuesInIdOrder()
{
    // Id 2 is the lowest id yet Zed sorts last by name, so id order and the index's order differ.
    QVERIFY(DataStoreFixture::exec("INSERT INTO Info_3 VALUES (2, 'Zed', 'z24', '000')"));
    QVERIFY(DataStoreFixture::exec("CREATE INDEX byName ON Info_3 (Name)"));
    QCOMPARE(selectColumnValues("Info_3", "Name"), QStringList({"Zed", "Ann", "Bob", "Cy"}));
    QCOMPARE(selectColumnValues("Info_3", "2024"), QStringList({"z24", "a24", "b24", "c24"}));
    // Row 0 means the lowest id, not the first row inserted.
    QCOMPARE(selectRowValues("Info_3", {"Name"}, 0), QStringList({"Zed"}));
}

// SQLite would read a missing double-quoted column as the text of its name.
void TestInfoTableHelper::missingColumnsAreNoText()
{
    // Without the check these calls would return "Fax" once per row instead of nothing.
    QVERIFY(selectColumnValues("Info_3", "Fax").isEmpty());
    QVERIFY(selectRowValues("Info_3", {"Name", "Fax"}, 0).isEmpty());
    QVERIFY(DataStoreFixture::exec("BEGIN"));
    // A kept column that does not exist makes keepInfoColumns fail; the first row is checked again
    // after the ROLLBACK.
    QVERIFY(!keepInfoColumns("Info_3", {"id", "Name", "Fax"}));
    QVERIFY(DataStoreFixture::exec("ROLLBACK"));
    QCOMPARE(rows("Info_3").first(), QString("4:Ann,a24,111"));
}

void TestInfoTableHelper::rowValues_data()
{
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");
    // Row is a zero-based position in id order, and values come back in the order of the requested
    // columns, not table order. Row 2 is id 12; rows 3 and -1 lie outside the three rows and, like
    // an empty column list, give an empty list.
    QTest::newRow("second row, list order")
        << QStringList{"Phone", "2024", "Name"} << 1 << QStringList{"222", "b24", "Bob"};
    QTest::newRow("last row") << QStringList{"id"} << 2 << QStringList{"12"};
    QTest::newRow("past the end") << QStringList{"Name"} << 3 << QStringList();
    QTest::newRow("negative") << QStringList{"Name"} << -1 << QStringList();
    QTest::newRow("no columns") << QStringList() << 0 << QStringList();
}

void TestInfoTableHelper::rowValues()
{
    QFETCH(QStringList, columns);
    QFETCH(int, row);
    QFETCH(QStringList, expected);
    QCOMPARE(selectRowValues("Info_3", columns, row), expected);
}

void TestInfoTableHelper::countRowsOfMissingTable()
{
    QCOMPARE(countRows("Info_3"), 3);
    // A table that does not exist counts as 0 rows.
    QCOMPARE(countRows("Batch_77"), 0);
}

// Names that are not data tables reach no SQL at all.
void TestInfoTableHelper::hostileTableNames_data()
{
    QTest::addColumn<QString>("table");
    // Covers a second statement, a quote closing the identifier, an existing non-data table, the
    // bare prefix and the name Info_temp.
    QTest::newRow("statement") << "Info_3; DROP TABLE Keep";
    QTest::newRow("quote") << "Info_3\" ; DROP TABLE Keep; --";
    QTest::newRow("other table") << "Keep";
    QTest::newRow("prefix alone") << "Info_";
    QTest::newRow("temp table") << "Info_temp";
}

void TestInfoTableHelper::hostileTableNames()
{
    QFETCH(QString, table);
    QVERIFY(!addInfoColumn(table, "x"));
    QVERIFY(!keepInfoColumns(table, {"id"}));
    QVERIFY(!renameInfoColumn(table, {"id"}, "a", "b"));
    QVERIFY(selectColumnValues(table, "x").isEmpty());
    QVERIFY(selectRowValues(table, {"x"}, 0).isEmpty());
    QCOMPARE(countRows(table), 0);
    // Both tables still existing, and Keep still having only column x, show that no DROP or ALTER
    // reached them.
    const QStringList tables = mainConnection.database().tables();
    QVERIFY(tables.contains("Info_3") && tables.contains("Keep"));
    QCOMPARE(DataStoreFixture::columnNamesOf("Keep"), QStringList({"x"}));
}

QTEST_GUILESS_MAIN(TestInfoTableHelper)
#include "tst_infotablehelper.moc"
