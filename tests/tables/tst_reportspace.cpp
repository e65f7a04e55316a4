/*
 * Tests the page base behind Batch_Query_Report and InfoTabPage: loading a whole table, the search
 * cursor and matching, deleting, copying and pasting rows, replacing, sorting by a header click,
 * and saving. Each test stores rows straight into the SQLite table through TablesFixture and opens
 * a page with newReport. It edits through the page's QSqlTableModel, then checks both the model
 * and the table by SQL. Edits stay pending until saveTable, which returns an ErrorMessage code.
 * When a statement, the commit or an outside lock makes a save fail, the table must be unchanged,
 * every edit still pending, and a later save must succeed.
 */
#include "Batch_Query_Report.h"
#include "ErrorMessage.h"
#include "PromptAnswerer.h"
#include "InfoTabPage.h"
#include "MessageBoxes.h"
#include "OutsideLock.h"
#include "PromptLayer.h"
#include "TablesFixture.h"

#include <QHeaderView>
#include <QSqlTableModel>
#include <QTableView>
#include <QtTest>

// The report page base, driven through the batch page (kind 1) and the
// print-record page (kind 2) of a template with text columns A and B.
class TestReportSpace : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void largeTableWhole();
    void stepSearchCursor_data();
    void stepSearchCursor();
    void searchQuirks();
    void deleteRows_data();
    void deleteRows();
    void pasteOntoLastRow();
    void replaceAllKeepsStoredValues();
    void replaceWithEmptySearch();
    void failedSaveKeepsEdits();
    void headerPress_data();
    void headerPress();
    void failedCommitIsFailure();
    void failedSaveKeepsEveryEdit_data();
    void failedSaveKeepsEveryEdit();
    void saveUnderOutsideLock_data();
    void saveUnderOutsideLock();

private:
    Batch_Query_Report *newReport(int kind = 1);
    QString table(int kind = 1) const;
    QVariant cell(int row, int column) const;
    void selectRows(const QList<int> &rows);

    QScopedPointer<TablesFixture> m_store;
    QScopedPointer<Batch_Query_Report> m_report;
    QScopedPointer<InfoTabPage> m_infoPage;
    QString m_id;
};

void TestReportSpace::init()
{
    m_store.reset(new TablesFixture);
    QVERIFY(m_store->opened);
    // Template "T" with text columns A and B. Its id names both its Batch_ table and its Query_
    // table.
    m_id = TablesFixture::addTicket("T", {{"A", 3}, {"B", 3}});
    QVERIFY(!m_id.isEmpty());
}

void TestReportSpace::cleanup()
{
    // The pages are destroyed before the store that holds their tables.
    m_report.reset();
    m_infoPage.reset();
    m_store.reset();
}

Batch_Query_Report *TestReportSpace::newReport(int kind)
{
    // Resetting the pointer destroys any page from an earlier call, so each test works with one
    // report at a time.
    m_report.reset(new Batch_Query_Report);
    m_report->setReportKind(kind);
    m_report->setTicketName("T");
    return m_report.data();
}

QString TestReportSpace::table(int kind) const
{
    // Kind 1 reads the Batch_ table; any other kind, such as 2, reads the Query_ table of the same
    // template.
    return (kind == 1 ? "Batch_" : "Query_") + m_id;
}

QVariant TestReportSpace::cell(int row, int column) const
{
    QSqlTableModel *model = m_report->tableModel();
    // Reads the display role; for a NULL value, toString gives an empty string.
    return model->data(model->index(row, column));
}

void TestReportSpace::selectRows(const QList<int> &rows)
{
    QItemSelectionModel *selection = m_report->tableView()->selectionModel();
    selection->clearSelection();
    for (int row : rows)
        selection->select(m_report->tableModel()->index(row, 1),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// SQLite gives no row count: without fetching, the model would hold 256.
void TestReportSpace::largeTableWhole()
{
    QList<QVariantList> rows;
    for (int i = 0; i < 1000; ++i)
        rows << QVariantList{QString("r%1").arg(i), "x"};
    QVERIFY(TablesFixture::addRows(table(), {"A", "B"}, rows));
    Batch_Query_Report *report = newReport();
    QCOMPARE(report->tableModel()->rowCount(), 1000);
    // The hit in row 998 can be found only if the rows past the first fetch were loaded.
    QVERIFY(report->searchContent(true, "r998"));
    QCOMPARE(report->tableView()->currentIndex().row(), 998);

    report->tableModel()->setData(report->tableModel()->index(0, 2), "y");
    QCOMPARE(report->saveTable(), int(ErrorMessage::NoError));
    // After the save the model must still hold all 1000 rows, not just a first fetch.
    QCOMPARE(report->tableModel()->rowCount(), 1000);

    // clearTable empties the stored table as well as the model.
    QVERIFY(report->clearTable());
    QCOMPARE(report->tableModel()->rowCount(), 0);
    QCOMPARE(TablesFixture::rows("SELECT COUNT(*) FROM " + table()), QStringList{"0"});
}

void TestReportSpace::stepSearchCursor_data()
{
    QTest::addColumn<int>("fromRow"); // the cursor's row before the step (column 1)
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("expectedRow");
    QTest::addColumn<int>("expectedColumn");
    // On a hit the cursor moves to the cell after it, skipping the id column 0. A hit at (1,1)
    // gives (1,2), one in the last column (1,2) gives (2,1), and one in the last cell (2,2) wraps
    // to (0,1).
    QTest::newRow("hit inside a row") << 0 << 1 << 1 << true << 1 << 2;
    QTest::newRow("hit in the last column") << 0 << 1 << 2 << true << 2 << 1;
    QTest::newRow("hit in the last cell") << 0 << 2 << 2 << true << 0 << 1;
    // A miss leaves the cursor where it stood, here (1,1), except in the last cell, where it goes
    // back to (0,1).
    QTest::newRow("miss inside a row") << 1 << 2 << 1 << false << 1 << 1;
    QTest::newRow("miss in the last column") << 1 << 1 << 2 << false << 1 << 1;
    QTest::newRow("miss in the last cell") << 1 << 2 << 2 << false << 0 << 1;
}

// Three rows of id, A and B.
void TestReportSpace::stepSearchCursor()
{
    QFETCH(int, fromRow);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, found);
    QFETCH(int, expectedRow);
    QFETCH(int, expectedColumn);
    QVERIFY(TablesFixture::addRows(table(), {"A", "B"}, {{"a", "b"}, {"c", "d"}, {"e", "f"}}));
    Batch_Query_Report *report = newReport();
    // A fresh page starts its cursor at (0,0).
    QCOMPARE(report->searchRow(), 0);
    QCOMPARE(report->searchColumn(), 0);
    if (fromRow > 0)
        report->stepSearchCursor(fromRow - 1, 2, true);
    report->stepSearchCursor(row, column, found);
    QCOMPARE(report->searchRow(), expectedRow);
    QCOMPARE(report->searchColumn(), expectedColumn);
}

void TestReportSpace::searchQuirks()
{
    QVERIFY(TablesFixture::addRows(table(), {"A", "B"},
                                   {{"apple", "x"}, {"Pear", "PINEAPPLES"}, {"2", "apple"}}));
    Batch_Query_Report *report = newReport();
    QTableView *view = report->tableView();
    // false asks for a match that ignores case. true, used below, respects case, which is why
    // "Apple" has no hit.
    QVERIFY(report->searchContent(false, "apple"));
    QCOMPARE(view->currentIndex(), report->tableModel()->index(0, 1));
    QVERIFY(report->searchContent(false, "apple"));
    // "PINEAPPLES" in B of row 1 contains "apple" once case is ignored.
    QCOMPARE(view->currentIndex(), report->tableModel()->index(1, 2));
    // A hit in the last cell is selected, but reported as the end.
    QVERIFY(!report->searchContent(false, "apple"));
    QCOMPARE(view->currentIndex(), report->tableModel()->index(2, 2));
    QCOMPARE(report->searchRow(), 0);
    QCOMPARE(report->searchColumn(), 1);
    // After the end, the search starts over from (0,1) and finds row 0 again.
    QVERIFY(report->searchContent(false, "apple"));
    QCOMPARE(view->currentIndex(), report->tableModel()->index(0, 1));

    report->resetSearchCursor();
    QVERIFY(!report->searchContent(true, "Apple"));
    QVERIFY(report->searchContent(true, "Pear"));
    QCOMPARE(view->currentIndex(), report->tableModel()->index(1, 1));

    // The hidden id of row 2 ("2") is never a hit: the only one is in A.
    report->resetSearchCursor();
    QVERIFY(report->searchContent(true, "2"));
    QCOMPARE(view->currentIndex(), report->tableModel()->index(2, 1));
    // "1" appears in no visible cell, so nothing is found.
    QVERIFY(!report->searchContent(true, "1"));
}

void TestReportSpace::deleteRows_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("pending");
    // Pending rows are appended but not saved, so the deletion must handle unsaved rows as well as
    // stored ones.
    QTest::newRow("stored rows") << 5 << 0;
    QTest::newRow("pending rows") << 0 << 5;
    QTest::newRow("both") << 3 << 2;
}

// Rows 2 and 4 (1 and 3 counted from 0) of five, selected top first.
void TestReportSpace::deleteRows()
{
    QFETCH(int, stored);
    QFETCH(int, pending);
    QList<QVariantList> rows;
    for (int i = 0; i < stored; ++i)
        rows << QVariantList{QString("v%1").arg(i), "x"};
    QVERIFY(TablesFixture::addRows(table(), {"A", "B"}, rows));
    Batch_Query_Report *report = newReport();
    // Appended rows continue the numbering of the stored rows, so every case holds v0 to v4 before
    // the deletion.
    for (int i = stored; i < stored + pending; ++i) {
        QVERIFY(report->appendRow());
        report->tableModel()->setData(report->tableModel()->index(i, 1), QString("v%1").arg(i));
    }
    selectRows({1, 3});
    QVERIFY(report->deleteSelectedRows());
    // The deletion is written at once: the table holds the three kept rows, pending ones included,
    // in id order.
    QCOMPARE(TablesFixture::rows("SELECT A FROM " + table() + " ORDER BY id"),
             QStringList({"v0", "v2", "v4"}));
    QCOMPARE(report->tableModel()->rowCount(), 3);
}

// Two copied rows pasted onto the last row: only the first lands, with its
// values as stored (a NULL stays NULL).
void TestReportSpace::pasteOntoLastRow()
{
    // Reassigning m_id points table() at the batch table of template "N", whose column C stores
    // integers or NULL.
    m_id = TablesFixture::addTicket("N", {{"A", 3}, {"C", 6}});
    QVERIFY(TablesFixture::addRows(table(), {"A", "C"}, {{"a", 1}, {"b", QVariant()}, {"c", 5}}));
    m_report.reset(new Batch_Query_Report);
    m_report->setReportKind(1);
    m_report->setTicketName("N");
    // Nothing has been copied yet, so pasting fails.
    QVERIFY(!m_report->pasteRows());
    selectRows({1, 2});
    QVERIFY(m_report->copyRows());
    selectRows({2});
    // Row 2 is the last row. Only the first copied row, "b" with a NULL C, overwrites it, and no
    // row is added.
    QVERIFY(m_report->pasteRows());
    QCOMPARE(m_report->tableModel()->rowCount(), 3);
    QCOMPARE(m_report->saveTable(), int(ErrorMessage::NoError));
    QCOMPARE(TablesFixture::rows("SELECT A, typeof(C), C FROM " + table() + " ORDER BY id"),
             QStringList({"a|integer|1", "b|null|", "b|null|"}));
}

// Only changed cells are written: NULLs stay NULL and picture bytes stay
// bytes; matches are replaced without regard to case.
void TestReportSpace::replaceAllKeepsStoredValues()
{
    // Template "P" puts a picture column between A and B, so in the model B is column 3.
    m_id = TablesFixture::addTicket("P", {{"A", 3}, {"Pic", 10}, {"B", 3}});
    const QByteArray picture("\x89PNG\r\n\x1a\n\x00\xff", 10);
    QVERIFY(TablesFixture::addRows(table(2), {"A", "Pic", "B"},
                                   {{"abc", picture, QVariant()}, {"xyz", picture, "ABC"}}));
    const QStringList before = TablesFixture::rows("SELECT hex(Pic) FROM " + table(2));
    m_report.reset(new Batch_Query_Report);
    m_report->setReportKind(2);
    m_report->setTicketName("P");
    // No cell contains "nothing", so the call fails and marks nothing as changed.
    QVERIFY(!m_report->replaceAllContent(false, QString(), "nothing", "X"));
    QVERIFY(!m_report->tableModel()->isDirty());
    // A whole-column replace on the picture column is refused.
    QVERIFY(!m_report->replaceAllContent(true, "Pic", QString(), "X"));
    // Ignoring case, "b" turns "abc" into "aXc" and "ABC" into "AXC". The NULL in B of row 0 stays
    // NULL.
    QVERIFY(m_report->replaceAllContent(false, QString(), "b", "X"));
    QCOMPARE(m_report->saveTable(), int(ErrorMessage::NoError));
    QCOMPARE(TablesFixture::rows("SELECT A, typeof(B), B FROM " + table(2) + " ORDER BY id"),
             QStringList({"aXc|null|", "xyz|text|AXC"}));
    QCOMPARE(TablesFixture::rows("SELECT hex(Pic) FROM " + table(2)), before);
    QCOMPARE(TablesFixture::rows("SELECT typeof(Pic) FROM " + table(2)),
             QStringList({"blob", "blob"}));

    // In whole-column mode an empty search sets the whole cell, so even the NULL B of row 0
    // becomes "Z". A column name that doesn't exist makes the call fail.
    QVERIFY(m_report->replaceAllContent(true, "B", QString(), "Z"));
    QVERIFY(!m_report->replaceAllContent(true, "Nobody", QString(), "Z"));
    QCOMPARE(cell(0, 3).toString(), QString("Z"));
}

void TestReportSpace::replaceWithEmptySearch()
{
    QVERIFY(TablesFixture::addRows(table(), {"A", "B"}, {{"abc", "d"}}));
    Batch_Query_Report *report = newReport();
    // There is no current cell yet, so there is nothing to replace in.
    QVERIFY(!report->replaceInCurrentCell("a", "X"));
    report->tableView()->setCurrentIndex(report->tableModel()->index(0, 1));
    QVERIFY(!report->replaceInCurrentCell(QString(), "X"));
    QVERIFY(!report->replaceAllContent(false, QString(), QString(), "X"));
    QVERIFY(!report->replaceInCurrentCell("q", "X"));
    QVERIFY(!report->tableModel()->isDirty());
    // The match ignores case: "B" finds the b of "abc".
    QVERIFY(report->replaceInCurrentCell("B", "X"));
    QCOMPARE(cell(0, 1).toString(), QString("aXc"));
}

void TestReportSpace::failedSaveKeepsEdits()
{
    QVERIFY(TablesFixture::addRows(table(), {"A", "B"}, {{"old", "x"}}));
    // refuseUpdates makes updates of the batch table fail, so saving the edited cell fails.
    QVERIFY(TablesFixture::refuseUpdates(table()));
    Batch_Query_Report *report = newReport();
    QVERIFY(report->tableModel()->setData(report->tableModel()->index(0, 1), "new"));
    QCOMPARE(report->saveTable(), int(ErrorMessage::SaveOrCommandFailed));
    QVERIFY(report->isDirty());
    QCOMPARE(cell(0, 1).toString(), QString("new"));
    QCOMPARE(TablesFixture::rows("SELECT A FROM " + table()), QStringList{"old"});
    // The failed transaction is closed: the next one opens.
    QVERIFY(mainConnection.database().transaction());
    QVERIFY(mainConnection.database().rollback());
}

void TestReportSpace::headerPress_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<QStringList>("headlines");
    QTest::addColumn<bool>("sorted");
    // Cancel sorts nothing. OK with a failing save brings a second box reporting the error and
    // sorts nothing. Only a save that succeeds lets the sort go ahead.
    QTest::newRow("cancel") << false << QVariantList{false}
                            << QStringList{"Save modified data before sort column?"} << false;
    QTest::newRow("ok, save fails")
        << true << QVariantList{true, true}
        << QStringList{"Save modified data before sort column?", "Save modified data error!"}
        << false;
    QTest::newRow("ok, saved") << false << QVariantList{true}
                               << QStringList{"Save modified data before sort column?"} << true;
}

void TestReportSpace::headerPress()
{
    QFETCH(bool, refused);
    QFETCH(QVariantList, answers);
    QFETCH(QStringList, headlines);
    QFETCH(bool, sorted);
    QVERIFY(TablesFixture::addRows(table(), {"A", "B"}, {{"b", "1"}, {"a", "2"}}));
    if (refused)
        QVERIFY(TablesFixture::refuseUpdates(table()));
    Batch_Query_Report *report = newReport();
    report->resize(600, 300);
    report->show();
    QVERIFY(QTest::qWaitForWindowExposed(report));
    // A pending edit in B of row 0 makes the page ask before sorting.
    QVERIFY(report->tableModel()->setData(report->tableModel()->index(0, 2), "edited"));
    QHeaderView *header = report->tableView()->horizontalHeader();
    const int before = header->sortIndicatorSection();
    // The indicator must not already be on A, or a sort could not be told from no sort.
    QVERIFY(before != 1);

    PromptAnswerer answerer;
    for (const QVariant &answer : answers)
        answerer.enqueue(answer);
    // Section 1 is column A; the click lands in its middle, in the header viewport's coordinates.
    const QPoint middleOfA(header->sectionViewportPosition(1) + header->sectionSize(1) / 2,
                           header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middleOfA);
    QStringList seen;
    for (const PromptRequest &request : answerer.requests())
        seen << request.headline;
    QCOMPARE(seen, headlines);
    QCOMPARE(header->sortIndicatorSection() == 1, sorted);
    // The sort follows only a successful save, so the model is clean exactly when it sorted.
    // Otherwise the edit is still shown.
    QCOMPARE(report->tableModel()->isDirty(), !sorted);
    if (!sorted)
        QCOMPARE(cell(0, 2).toString(), QString("edited"));
}

// A foreign key checked only at the commit makes the commit itself fail.
void TestReportSpace::failedCommitIsFailure()
{
    QVERIFY(TablesFixture::exec("CREATE TABLE Parent (id INTEGER PRIMARY KEY)"));
    QVERIFY(TablesFixture::exec("INSERT INTO Parent VALUES (1)"));
    QVERIFY(TablesFixture::exec("DROP TABLE " + table()));
    // The table is recreated so that A references Parent, with the check deferred to the commit.
    QVERIFY(TablesFixture::exec("CREATE TABLE " + table() +
                                " (id INTEGER PRIMARY KEY, A INTEGER REFERENCES Parent(id) "
                                "DEFERRABLE INITIALLY DEFERRED, B TEXT)"));
    QVERIFY(TablesFixture::exec("PRAGMA foreign_keys = ON"));
    QVERIFY(TablesFixture::addRows(table(), {"A", "B"}, {{1, "x"}}));
    Batch_Query_Report *report = newReport();
    // 7 names no Parent row, so the UPDATE itself runs and only the commit fails.
    QVERIFY(report->tableModel()->setData(report->tableModel()->index(0, 1), 7));
    QCOMPARE(report->saveTable(), int(ErrorMessage::SaveOrCommandFailed));
    QCOMPARE(TablesFixture::rows("SELECT A FROM " + table()), QStringList{"1"});
    QVERIFY(report->isDirty());
    QCOMPARE(cell(0, 1).toInt(), 7);
    // As in failedSaveKeepsEdits, the failed transaction must have been closed.
    QVERIFY(mainConnection.database().transaction());
    QVERIFY(mainConnection.database().rollback());
}

void TestReportSpace::failedSaveKeepsEveryEdit_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("cure");
    // "{table}" stands for the batch table.
    const QString trigger("CREATE TRIGGER refuse BEFORE %1 ON {table} %2 BEGIN "
                          "SELECT RAISE(ABORT, 'refused'); END");
    const QString dropTrigger("DROP TRIGGER refuse");
    // The triggers abort every UPDATE, every DELETE, or only the INSERT of the row whose A is
    // "second", so each case fails at a different statement of the save. The cure drops the
    // trigger or restores parent 2.
    QTest::newRow("update refused") << trigger.arg("UPDATE", QString()) << dropTrigger;
    QTest::newRow("delete refused") << trigger.arg("DELETE", QString()) << dropTrigger;
    QTest::newRow("second new row refused")
        << trigger.arg("INSERT", "WHEN NEW.A = 'second'") << dropTrigger;
    // The new rows name parent 2, checked only when committing.
    QTest::newRow("commit refused") << "DELETE FROM Parent WHERE id = 2"
                                    << "INSERT INTO Parent VALUES (2)";
}

// An update, a removal and two new rows are pending when the save fails at
// one of its statements or at the commit. Everything stays pending as typed,
// the table is as before, and once the cause is gone one save stores each
// edit once.
void TestReportSpace::failedSaveKeepsEveryEdit()
{
    QFETCH(QString, cause);
    QFETCH(QString, cure);
    QVERIFY(TablesFixture::exec("CREATE TABLE Parent (id INTEGER PRIMARY KEY)"));
    // Parent 2 exists, so the new rows naming it pass unless the commit-refused cause deletes it.
    QVERIFY(TablesFixture::exec("INSERT INTO Parent VALUES (1), (2)"));
    QVERIFY(TablesFixture::exec("DROP TABLE " + table()));
    QVERIFY(TablesFixture::exec("CREATE TABLE " + table() +
                                " (id INTEGER PRIMARY KEY, A TEXT, B INTEGER REFERENCES "
                                "Parent(id) DEFERRABLE INITIALLY DEFERRED)"));
    QVERIFY(TablesFixture::exec("PRAGMA foreign_keys = ON"));
    QVERIFY(TablesFixture::addRows(table(), {"A", "B"}, {{"keep", 1}, {"edit", 1}, {"gone", 1}}));
    const QStringList stored = TablesFixture::rowsOf(table());
    // replace puts the batch table's name in place of "{table}" before the cause runs.
    QVERIFY(TablesFixture::exec(cause.replace("{table}", table())));

    Batch_Query_Report *report = newReport();
    QSqlTableModel *model = report->tableModel();
    QVERIFY(model->setData(model->index(1, 1), "edited"));
    // The removed row stays in the model, still showing "gone", until a save succeeds.
    QVERIFY(model->removeRows(2, 1));
    for (const QString text : {"first", "second"}) {
        QVERIFY(report->appendRow());
        QVERIFY(model->setData(model->index(model->rowCount() - 1, 1), text));
        QVERIFY(model->setData(model->index(model->rowCount() - 1, 2), 2));
    }
    const QStringList typed{"keep", "edited", "gone", "first", "second"};
    // A second attempt must fail the same way, showing that the first failure left every edit
    // pending.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QCOMPARE(report->saveTable(), int(ErrorMessage::SaveOrCommandFailed));
        QCOMPARE(TablesFixture::rowsOf(table()), stored);
        QVERIFY(report->isDirty());
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown << cell(row, 1).toString();
        QCOMPARE(shown, typed);
    }

    QVERIFY(TablesFixture::exec(cure));
    QCOMPARE(report->saveTable(), int(ErrorMessage::NoError));
    // Each edit lands once: "gone" is deleted and the two new rows are inserted once each.
    QCOMPARE(TablesFixture::rows("SELECT A, B FROM " + table() + " ORDER BY id"),
             QStringList({"keep|1", "edited|1", "first|2", "second|2"}));
    QVERIFY(!report->isDirty());
    QCOMPARE(model->rowCount(), 4);
}

void TestReportSpace::saveUnderOutsideLock_data()
{
    QTest::addColumn<bool>("clientInfo");
    QTest::newRow("batch page") << false;
    QTest::newRow("client-information page") << true;
}

// Another program holds the database (BEGIN EXCLUSIVE) while two changed
// cells and three appended rows are saved: the save fails, the box says why,
// and every edit stays on the page as typed; once the lock is gone the next
// save stores them all.
void TestReportSpace::saveUnderOutsideLock()
{
    QFETCH(bool, clientInfo);
    // Either info table "Clients" with columns A and B, or the batch table of template "T".
    const QString dataTable =
        clientInfo ? TablesFixture::addInfoTable("Clients", 0, {"A", "B"}) : table();
    QVERIFY(!dataTable.isEmpty());
    QVERIFY(TablesFixture::addRows(dataTable, {"A", "B"}, {{"a1", "b1"}, {"a2", "b2"}}));
    // Both pages are used below only through the ReportSpace interface.
    ReportSpace *page = nullptr;
    if (clientInfo) {
        m_infoPage.reset(new InfoTabPage("Clients"));
        page = m_infoPage.data();
    } else {
        page = newReport();
    }
    QSqlTableModel *model = page->tableModel();
    QCOMPARE(model->rowCount(), 2);
    QVERIFY(model->setData(model->index(0, 1), "edited0"));
    QVERIFY(model->setData(model->index(1, 2), "edited1"));
    for (const char *text : {"new1", "new2", "new3"}) {
        QVERIFY(page->appendRow());
        QVERIFY(model->setData(model->index(model->rowCount() - 1, 1), text));
    }
    const QStringList typed{"edited0|b1", "a2|edited1", "new1|", "new2|", "new3|"};
    auto shown = [&] {
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 1).data().toString() + "|" +
                        model->index(row, 2).data().toString();
        return rows;
    };

    // OutsideLock locks the database file in the application directory from outside the page's
    // connection. held must be true, or the test would prove nothing.
    OutsideLock lock(appDirPath + "/GGJQ.cr2");
    QVERIFY(lock.held);
    if (clientInfo) {
        QCOMPARE(page->saveTable(), int(ErrorMessage::SaveOrCommandFailed));
    } else {
        PromptAnswerer answerer;
        answerer.enqueue(true); // save before going back
        answerer.enqueue(true); // the failure box
        // With the lock held, the save inside confirmSaveBeforeBack fails, so it returns false
        // after the failure box.
        QVERIFY(!m_report->confirmSaveBeforeBack());
        QCOMPARE(answerer.requests().size(), 2);
        QCOMPARE(answerer.requests().at(1).headline, QString("Save modified data error!"));
        // The failure box carries the same detail that saveFailureDetail returns, which names
        // another program.
        QCOMPARE(answerer.requests().at(1).detail, saveFailureDetail());
    }
    QVERIFY(page->isDirty());
    QCOMPARE(shown(), typed);
    QVERIFY(saveFailureDetail().contains("Another program"));
    lock.release();

    // Before the retry the table still holds only the two original rows.
    QCOMPARE(TablesFixture::rows("SELECT A, B FROM \"" + dataTable + "\" ORDER BY id"),
             QStringList({"a1|b1", "a2|b2"}));
    QCOMPARE(page->saveTable(), int(ErrorMessage::NoError));
    QVERIFY(!page->isDirty());
    // After the save succeeds the page still shows the rows as typed, and the table now matches
    // them row for row.
    QCOMPARE(shown(), typed);
    QCOMPARE(TablesFixture::rows("SELECT A, B FROM \"" + dataTable + "\" ORDER BY id"), typed);
}

QTEST_MAIN(TestReportSpace)
#include "tst_reportspace.moc"
