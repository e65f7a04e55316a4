/*
 * Tests the batch and print-record page, Batch_Query_Report, against a fresh TablesFixture
 * database per test. init makes template "T" with controls A and B (both kind 3) and keeps its id,
 * and cleanup drops the store, so no test sees another's rows. Each test sets the report kind (1
 * for batch rows, 2 for print records) before the ticket name, which picks the "Batch_" or
 * "Query_" table that bears the template's id. Questions the page asks are answered from a
 * PromptAnswerer queue in the order they are asked.
 */
#include "Batch_Query_Report.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "TablesFixture.h"
#include "TicketManagementWidget.h"

#include <QSqlTableModel>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

// The batch and print-record page of a template with controls A and B.
class TestBatchQueryReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void editTriggers_data();
    void editTriggers();
    void doubleClickLoadsRecord_data();
    void doubleClickLoadsRecord();
    void storesRecords();
    void cellByColumnName();
    void unknownTemplateShowsNothing();
    void clearAndLeaveQuestions();
    void heldByTicketArea();

private:
    QScopedPointer<TablesFixture> m_store;
    QString m_id;
};

void TestBatchQueryReport::init()
{
    m_store.reset(new TablesFixture);
    QVERIFY(m_store->opened);
    // The page's data tables are named by this id, "Batch_" + id or "Query_" + id, so every table
    // name below is built from it.
    m_id = TablesFixture::addTicket("T", {{"A", 3}, {"B", 3}});
    QVERIFY(!m_id.isEmpty());
}

void TestBatchQueryReport::cleanup()
{
    m_store.reset();
}

void TestBatchQueryReport::editTriggers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("triggers");
    // Kind 1 is checked to open "Batch_" with double-click editing, and kind 2 to open "Query_"
    // read-only.
    QTest::newRow("batch rows") << 1 << "Batch_" << int(QAbstractItemView::DoubleClicked);
    QTest::newRow("print records") << 2 << "Query_" << int(QAbstractItemView::NoEditTriggers);
}

void TestBatchQueryReport::editTriggers()
{
    QFETCH(int, kind);
    QFETCH(QString, table);
    QFETCH(int, triggers);
    Batch_Query_Report report;
    report.setReportKind(kind);
    report.setTicketName("T");
    QCOMPARE(report.reportKind(), kind);
    QCOMPARE(report.tableName(), table + m_id);
    QCOMPARE(int(report.tableView()->editTriggers()), triggers);
    // Column 0 is the stored id; the view hides it, so the first visible column is A.
    QVERIFY(report.tableView()->isColumnHidden(0));
}

void TestBatchQueryReport::doubleClickLoadsRecord_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("batch rows") << 1;
    QTest::newRow("print records") << 2;
}

// Row 1 is blank, row 2 holds values; the signal carries the row's values.
void TestBatchQueryReport::doubleClickLoadsRecord()
{
    QFETCH(int, kind);
    const QString table = (kind == 1 ? "Batch_" : "Query_") + m_id;
    // The first row, an empty string and a NULL, is what the page must treat as a blank record.
    QVERIFY(TablesFixture::addRows(table, {"A", "B"}, {{"", QVariant()}, {"a2", "b2"}}));
    Batch_Query_Report report;
    report.setReportKind(kind);
    report.setTicketName("T");
    WIDGET_DATA emitted;
    int emittedId = 0;
    connect(&report, &Batch_Query_Report::doubleClickedRec, this,
            [&](const WIDGET_DATA &data, int id) {
                emitted = data;
                emittedId = id;
            });

    // Any cell of a row loads that whole row; the emitted id is the row's stored id, 1 for the
    // first row inserted.
    report.onDoubleClicked(report.tableModel()->index(0, 1));
    QVERIFY(report.isBlankRecordLoaded());
    QCOMPARE(emittedId, 1);

    // Column 2 of row 1 loads the second record, so both id and values must come from the row, not
    // the column.
    report.onDoubleClicked(report.tableModel()->index(1, 2));
    QVERIFY(!report.isBlankRecordLoaded());
    QCOMPARE(emittedId, 2);
    QCOMPARE(report.recordId(), 2);
    QStringList values;
    for (const WidgetDataItem &item : emitted)
        values << item.detail.widgetName() + "=" + item.value.toString();
    values.sort();
    QCOMPARE(values, QStringList({"A=a2", "B=b2"}));
}

void TestBatchQueryReport::storesRecords()
{
    Batch_Query_Report report;
    report.setReportKind(2);
    report.setTicketName("T");
    WIDGET_DATA data;
    data << WidgetDataItem(TablesFixture::control("T", "A"), "first")
         << WidgetDataItem(TablesFixture::control("T", "B"), "second");
    QVERIFY(report.insertRecord("T", data));
    // insertRecord writes straight to the database and leaves the page's model unrefreshed, so it
    // still shows 0 rows.
    QCOMPARE(report.tableModel()->rowCount(), 0); // the holder refreshes
    QVERIFY(report.insertRecord("T", data));
    data[0].value = "changed";
    // The record id picks the stored row that updateRecord overwrites: row 1 becomes
    // "changed|second", while row 2 keeps the values of the second insert.
    report.setRecordId(1);
    QVERIFY(report.updateRecord("T", data));
    QCOMPARE(TablesFixture::rowsOf("Query_" + m_id),
             QStringList({"1|changed|second", "2|first|second"}));
    // A template name with no template gives false instead of writing anywhere.
    QVERIFY(!report.insertRecord("Nobody", data));
}

void TestBatchQueryReport::cellByColumnName()
{
    const QString id = TablesFixture::addTicket("I", {{"Id_", 3}, {"Name", 3}});
    QVERIFY(TablesFixture::addRows("Batch_" + id, {"Name"}, {{"n"}}));
    Batch_Query_Report report;
    report.setReportKind(1);
    report.setTicketName("I");
    // The stored row ends as "1|7|m": the name "Id" reaches column "Id_", while "Other" matches no
    // column and changes nothing.
    report.setCellByColumnName(0, "Id", "7");
    report.setCellByColumnName(0, "Other", "x");
    report.setCellByColumnName(0, "Name", "m");
    // saveTable gives 0 when the edits reach the database.
    QCOMPARE(report.saveTable(), 0);
    QCOMPARE(TablesFixture::rowsOf("Batch_" + id), QStringList{"1|7|m"});
}

void TestBatchQueryReport::unknownTemplateShowsNothing()
{
    Batch_Query_Report report;
    report.setReportKind(1);
    report.setTicketName("Nobody");
    // An unknown template gives id -1, and a table by that name yields an empty model with no
    // columns.
    QCOMPARE(report.tableName(), QString("Batch_-1"));
    QCOMPARE(report.tableModel()->rowCount(), 0);
    QCOMPARE(report.tableModel()->columnCount(), 0);

    // Without its kind the page shows no table, not the information table
    // that has the template's number.
    QVERIFY(!TablesFixture::addInfoTable("Clients", 0, {"Name"}).isEmpty());
    // The information table gets the same number as the template, so a page with no kind must not
    // fall back on its "Info_" table.
    QCOMPARE(InfoSummaryFacade().dataTableName("Clients"), "Info_" + m_id);
    Batch_Query_Report unset;
    unset.setTicketName("T");
    QVERIFY(unset.tableName().isEmpty());
    QCOMPARE(unset.tableModel()->columnCount(), 0);
}

void TestBatchQueryReport::clearAndLeaveQuestions()
{
    QVERIFY(TablesFixture::addRows("Batch_" + m_id, {"A"}, {{"a"}, {"b"}}));
    Batch_Query_Report report;
    report.setReportKind(1);
    report.setTicketName("T");
    PromptAnswerer answerer;
    // With no edits pending, no question is asked and nothing is taken from the empty queue.
    report.confirmSaveBeforeBack(); // nothing pending: no question
    QVERIFY(report.tableModel()->setData(report.tableModel()->index(0, 1), "x"));
    // Two answers: yes to saving before going back, then one for the success box that follows.
    answerer.enqueue(true);
    answerer.enqueue(true);
    report.confirmSaveBeforeBack();
    // The first clear is refused; the second, accepted, empties the table, which the row count of
    // 0 confirms.
    answerer.enqueue(false);
    report.confirmClearTable();
    answerer.enqueue(true);
    report.confirmClearTable();
    QStringList headlines;
    for (const PromptRequest &request : answerer.requests())
        headlines << request.headline;
    QCOMPARE(headlines,
             QStringList({"Save modified data before back?", "Save modified data Success!",
                          "Clear Table ?", "Clear Table ?"}));
    QCOMPARE(TablesFixture::rows("SELECT COUNT(*) FROM Batch_" + m_id), QStringList{"0"});
}

void TestBatchQueryReport::heldByTicketArea()
{
    TicketManagementWidget area;
    // The ticket area keeps this page at index 3 of its stack, and PrintRecordReportPage switches
    // to it.
    QCOMPARE(area.stack()->widget(3), area.batchQueryReport());
    area.switchPage(PrintRecordReportPage);
    QCOMPARE(area.stack()->currentWidget(), area.batchQueryReport());
}

QTEST_MAIN(TestBatchQueryReport)
#include "tst_batchqueryreport.moc"
