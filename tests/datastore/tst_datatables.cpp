/*
 * Tests the per-template data tables that TicketsBatchDAO and TicketsQueryDAO keep under the names
 * Batch_<id> and Query_<id>: column types, dropping and renumbering columns, rebuilding, copying,
 * dropping, rollback and bad ids. Each test starts from a fresh DataStoreFixture holding one
 * template "T", whose id init() stores in m_id, and cleanup() drops that fixture. Five tests run
 * once per prefix through kinds() and reach the right DAO through daoOf() and rebuild(), which
 * choose the class by prefix. fill() seeds three rows and deletes the middle one, so later row
 * checks show whether ids were renumbered.
 */
#include "DataStoreFixture.h"
#include "SqlTransaction.h"

#include <QtTest>
#include <memory>

namespace {

// Builds controls of template "T" with the given names; a name beyond the end of types gets type
// 3, so controls({"A","B"}) gives two type-3 controls, which columnTypes shows become TEXT
// columns.
QList<TicketsDetail> controls(const QStringList &names, const QList<int> &types = {})
{
    QList<TicketsDetail> list;
    for (int i = 0; i < names.size(); ++i)
        list << DataStoreFixture::control("T", names.at(i), i < types.size() ? types.at(i) : 3);
    return list;
}

// Only the exact prefix "Batch_" selects the batch DAO; any other prefix, "Query_" included,
// selects TicketsQueryDAO.
std::unique_ptr<DataTableDAO> daoOf(const QString &prefix)
{
    if (prefix == "Batch_")
        return std::make_unique<TicketsBatchDAO>();
    return std::make_unique<TicketsQueryDAO>();
}

// The two DAOs name their rebuild step differently, so this chooses the call by prefix in the same
// way daoOf does.
bool rebuild(const QString &prefix, const QString &id, const QList<TicketsDetail> &list)
{
    if (prefix == "Batch_")
        return TicketsBatchDAO().rebuildDataColumns(id, list);
    return TicketsQueryDAO().rebuildDataTable(id, list);
}

} // namespace

class TestDataTables : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void columnTypes_data();
    void columnTypes();
    // kinds() supplies the prefix column, so each of these tests runs once for Batch_ and once for
    // Query_.
    void keepRenumbersAndDrops_data() { kinds(); }
    void keepRenumbersAndDrops();
    void rebuildKeepsIds_data() { kinds(); }
    void rebuildKeepsIds();
    void copyAndDrop_data() { kinds(); }
    void copyAndDrop();
    void leftoverScratchTableRollsBack_data() { kinds(); }
    void leftoverScratchTableRollsBack();
    void addColumnsStopsAtDuplicate();
    void missingTemplateId_data();
    void missingTemplateId();
    void readRecordByName();

private:
    void kinds();
    void fill(const QString &table);

    // Recreated in init() and reset in cleanup(), so no test sees another test's tables.
    std::unique_ptr<DataStoreFixture> m_store;
    // Template id as text; a data table is named prefix + m_id, for example Batch_1 when the id is
    // "1".
    QString m_id;
};

void TestDataTables::kinds()
{
    QTest::addColumn<QString>("prefix");
    QTest::newRow("batch") << "Batch_";
    QTest::newRow("query") << "Query_";
}

void TestDataTables::init()
{
    m_store = std::make_unique<DataStoreFixture>();
    QVERIFY(m_store->opened);
    m_id = m_store->addTemplate("T");
    QVERIFY(!m_id.isEmpty());
}

void TestDataTables::cleanup()
{
    m_store.reset();
}

// Three records with values a1/b1, a2/b2, a3/b3 under columns A and B; the
// middle one deleted so that renumbering shows.
void TestDataTables::fill(const QString &table)
{
    // The prefix is cut from the table name up to and including the first underscore, so "Batch_4"
    // gives "Batch_" and fill serves both kinds.
    QVERIFY(daoOf(table.left(table.indexOf('_') + 1))
                ->addDataColumns(m_id, controls({"A", "B"}), "GGJQ.cr2"));
    for (int i = 1; i <= 3; ++i)
        QVERIFY(DataStoreFixture::exec(
            QString("INSERT INTO %1 (A, B) VALUES ('a%2', 'b%2')").arg(table).arg(i)));
    // This leaves ids 1 and 3; keepRenumbersAndDrops expects 1 and 2 afterwards, while
    // rebuildKeepsIds expects 1 and 3 to remain.
    QVERIFY(DataStoreFixture::exec(QString("DELETE FROM %1 WHERE id = 2").arg(table)));
}

void TestDataTables::columnTypes_data()
{
    kinds();
}

void TestDataTables::columnTypes()
{
    QFETCH(QString, prefix);
    const QList<TicketsDetail> list =
        controls({"Check1", "Pic1", "Edit1", "Line1", "None", "Big"}, {6, 10, 3, 1, -2, 13});
    // Before any column is added, the data table holds only its id column.
    QCOMPARE(DataStoreFixture::columnsOf(prefix + m_id), QStringList{"id INTEGER"});
    QVERIFY(daoOf(prefix)->addDataColumns(m_id, list, "GGJQ.cr2"));
    QCOMPARE(DataStoreFixture::columnsOf(prefix + m_id),
             (QStringList{"id INTEGER", "Check1 INTEGER", "Pic1 BLOB", "Edit1 TEXT", "Line1 TEXT",
                          "None TEXT", "Big TEXT"}));
    // An empty control list still reports success.
    QVERIFY(daoOf(prefix)->addDataColumns(m_id, {}, "GGJQ.cr2"));
}

void TestDataTables::keepRenumbersAndDrops()
{
    QFETCH(QString, prefix);
    const QString table = prefix + m_id;
    fill(table);
    // Keeping only B drops A and renumbers ids densely: rows 1 and 3 become 1 and 2 and keep b1
    // and b3.
    QVERIFY(daoOf(prefix)->keepDataColumns(m_id, controls({"B"})));
    QCOMPARE(DataStoreFixture::columnsOf(table), (QStringList{"id INTEGER", "B TEXT"}));
    QCOMPARE(DataStoreFixture::rowsOf(table), (QStringList{"1|b1", "2|b3"}));
    // An empty keep list drops every data column but leaves the rows and their ids.
    QVERIFY(daoOf(prefix)->keepDataColumns(m_id, {}));
    QCOMPARE(DataStoreFixture::rowsOf(table), (QStringList{"1", "2"}));
}

void TestDataTables::rebuildKeepsIds()
{
    QFETCH(QString, prefix);
    const QString table = prefix + m_id;
    fill(table);
    // Columns are renamed and retyped by position (A becomes Amount as TEXT, B becomes Check as
    // INTEGER); values and the original ids 1 and 3 stay.
    QVERIFY(rebuild(prefix, m_id, controls({"Amount", "Check"}, {3, 6})));
    QCOMPARE(DataStoreFixture::columnsOf(table),
             (QStringList{"id INTEGER", "Amount TEXT", "Check INTEGER"}));
    QCOMPARE(DataStoreFixture::rowsOf(table), (QStringList{"1|a1|b1", "3|a3|b3"}));
}

void TestDataTables::copyAndDrop()
{
    QFETCH(QString, prefix);
    fill(prefix + m_id);
    // The copy id is derived from the template id; for example "1" gives "11".
    const QString copyId = QString::number(m_id.toInt() + 10);
    QVERIFY(daoOf(prefix)->copyDataTable(m_id, copyId, controls({"A", "B"})));
    // The copy is renumbered: source ids 1 and 3 come out as 1 and 2.
    QCOMPARE(DataStoreFixture::rowsOf(prefix + copyId), (QStringList{"1|a1|b1", "2|a3|b3"}));
    QVERIFY(daoOf(prefix)->dropDataTable(m_id));
    QVERIFY(!mainConnection.database().tables().contains(prefix + m_id));
    // Dropping a table that is already gone fails instead of passing quietly.
    QVERIFY(!daoOf(prefix)->dropDataTable(m_id));
    // A control without a column in the source makes the copy fail instead
    // of filling the column with its name.
    QVERIFY(!daoOf(prefix)->copyDataTable(copyId, "99", controls({"A", "Missing"})));
}

void TestDataTables::leftoverScratchTableRollsBack()
{
    QFETCH(QString, prefix);
    const QString table = prefix + m_id;
    fill(table);
    // A leftover table named prefix + "temp" already exists, so both transactional steps below are
    // expected to fail.
    QVERIFY(DataStoreFixture::exec(QString("CREATE TABLE %1temp (x)").arg(prefix)));
    const QStringList rows = DataStoreFixture::rowsOf(table);
    const QSqlDatabase db = mainConnection.database();
    // runInTransaction returns the step's result; both false results must leave the table as it
    // was.
    QVERIFY(!runInTransaction(
        db, [&] { return daoOf(prefix)->keepDataColumns(m_id, controls({"A"})); }));
    QVERIFY(!runInTransaction(db, [&] { return rebuild(prefix, m_id, controls({"X", "Y"})); }));
    // A list one control short fails at the copy; the rollback restores all.
    QVERIFY(DataStoreFixture::exec(QString("DROP TABLE %1temp").arg(prefix)));
    QVERIFY(!runInTransaction(db, [&] { return rebuild(prefix, m_id, controls({"X"})); }));
    // Both the rows and the column layout must match what fill() left.
    QCOMPARE(DataStoreFixture::rowsOf(table), rows);
    QCOMPARE(DataStoreFixture::columnsOf(table), (QStringList{"id INTEGER", "A TEXT", "B TEXT"}));
}

void TestDataTables::addColumnsStopsAtDuplicate()
{
    TicketsQueryDAO dao;
    // "a" clashes with "A" regardless of case; A and B are added before it and C never is, and
    // with no transaction the two columns added first remain.
    QVERIFY(!dao.addDataColumns(m_id, controls({"A", "B", "a", "C"}), "GGJQ.cr2"));
    QCOMPARE(DataStoreFixture::columnsOf("Query_" + m_id),
             (QStringList{"id INTEGER", "A TEXT", "B TEXT"}));
}

void TestDataTables::missingTemplateId_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("missing") << "-1";
    QTest::newRow("empty") << "";
    // This id is not a number but carries SQL text; the last check below confirms that
    // TicketsDetail still exists.
    QTest::newRow("not a number") << "1\"; DROP TABLE TicketsDetail; --";
}

void TestDataTables::missingTemplateId()
{
    QFETCH(QString, id);
    TicketsQueryDAO dao;
    // Every operation must refuse an id that has no template.
    QVERIFY(!dao.createDataTable(id, "GGJQ.cr2"));
    QVERIFY(!dao.addDataColumns(id, controls({"A"}), "GGJQ.cr2"));
    QVERIFY(!dao.keepDataColumns(id, {}));
    QVERIFY(!dao.dropDataTable(id));
    // Here the valid m_id is the source and the bad id is the target.
    QVERIFY(!dao.copyDataTable(m_id, id, {}));
    QVERIFY(mainConnection.database().tables().contains("TicketsDetail"));
}

void TestDataTables::readRecordByName()
{
    fill("Batch_" + m_id);
    WIDGET_DATA items;
    items << WidgetDataItem(DataStoreFixture::control("T", "B"), QVariant())
          << WidgetDataItem(DataStoreFixture::control("T", "A"), QVariant());
    // Reads row id 3 and fills each item's value from the column its control names, keeping the
    // item order, so B comes before A.
    const WIDGET_DATA row = TicketsBatchDAO().record(m_id, 3, items);
    QCOMPARE(row.size(), 2);
    QCOMPARE(row.at(0).detail.widgetName(), QString("B"));
    QCOMPARE(row.at(0).value.toString(), QString("b3"));
    QCOMPARE(row.at(1).value.toString(), QString("a3"));
    // fill() deleted row 2, so no record comes back.
    QVERIFY(TicketsBatchDAO().record(m_id, 2, items).isEmpty());
    items << WidgetDataItem(DataStoreFixture::control("T", "Missing"), QVariant());
    // A single control with no column makes the whole record empty rather than partly filled.
    QVERIFY(TicketsBatchDAO().record(m_id, 3, items).isEmpty());
    QVERIFY(!TicketsBatchDAO().createTable("GGJQ.cr2"));
    QVERIFY(!TicketsBatchDAO().importFromOldDatabase());
}

QTEST_MAIN(TestDataTables)
#include "tst_datatables.moc"
