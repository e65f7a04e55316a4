/*
 * Drives QueryWidget on the print-record page (kind 2) of template "T", whose query table holds
 * three rows with text columns A and B. init and cleanup give each test a fresh store, and each
 * test builds its own widget. A PromptAnswerer records every prompt the widget raises and answers
 * them from its queue. The search tests reach the search box and its button through findChild.
 * They read each hit back as the table view's current index, where column 0 is the id and A and B
 * are columns 1 and 2.
 */
#include "Batch_Query_Report.h"
#include "InputSearchWidget.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "QueryWidget.h"
#include "TablesFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlTableModel>
#include <QTableView>
#include <QtTest>

class TestQueryWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void searchUntilNotFound();
    void returnSearches();
    void forwardsDoubleClick();

private:
    QScopedPointer<TablesFixture> m_store;
    QString m_id;
};

void TestQueryWidget::init()
{
    m_store.reset(new TablesFixture);
    QVERIFY(m_store->opened);
    // Each test gets the same three rows. "Smith" sits in A of row 0 and "SMITHS" in B of row 1,
    // so a search for "smith" that ignores case has exactly two hits.
    m_id = TablesFixture::addTicket("T", {{"A", 3}, {"B", 3}});
    QVERIFY(TablesFixture::addRows("Query_" + m_id, {"A", "B"},
                                   {{"Smith", "x"}, {"y", "SMITHS"}, {"z", "w"}}));
}

void TestQueryWidget::cleanup()
{
    m_store.reset();
}

// Clicks of the search button: two hits, then the not-found message, then
// the first hit again; a blank text gives the message at once.
void TestQueryWidget::searchUntilNotFound()
{
    QueryWidget view;
    view.setReportTicket(2, "T", "Folder");
    QCOMPARE(view.report()->tableModel()->rowCount(), 3);
    auto *box = view.findChild<InputSearchWidget *>();
    QPushButton *searchButton = box->findChild<QPushButton *>();
    QTableView *table = view.report()->tableView();
    PromptAnswerer answerer;
    // Two answers are queued: one for the prompt after the blank search, one for the not-found
    // prompt.
    answerer.enqueue(true);
    answerer.enqueue(true);

    QTest::mouseClick(searchButton, Qt::LeftButton);
    QCOMPARE(answerer.requests().size(), 1);
    box->lineEdit()->setText("  smith ");
    QTest::mouseClick(searchButton, Qt::LeftButton);
    QCOMPARE(table->currentIndex(), view.report()->tableModel()->index(0, 1));
    QTest::mouseClick(searchButton, Qt::LeftButton);
    QCOMPARE(table->currentIndex(), view.report()->tableModel()->index(1, 2));
    QTest::mouseClick(searchButton, Qt::LeftButton);
    QCOMPARE(answerer.requests().size(), 2);
    QCOMPARE(answerer.requests().at(1).headline,
             QString("Can not find what you are search, \nor at the end of the table!"));
    QTest::mouseClick(searchButton, Qt::LeftButton);
    QCOMPARE(table->currentIndex(), view.report()->tableModel()->index(0, 1));
}

// Return in the box searches as the button does: the typed text, trimmed,
// from the search cursor on.
void TestQueryWidget::returnSearches()
{
    QueryWidget view;
    view.setReportTicket(2, "T", "Folder");
    auto *box = view.findChild<InputSearchWidget *>();
    QTableView *table = view.report()->tableView();
    PromptAnswerer answerer;
    QTest::keyClicks(box->lineEdit(), " smith");
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    QCOMPARE(table->currentIndex(), view.report()->tableModel()->index(0, 1));
    // Keypad Enter arrives as Key_Enter with KeypadModifier and searches just as Return does,
    // moving on to the second hit.
    QTest::keyClick(box->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(table->currentIndex(), view.report()->tableModel()->index(1, 2));
    QVERIFY(answerer.requests().isEmpty());
}

void TestQueryWidget::forwardsDoubleClick()
{
    QueryWidget view;
    view.setReportTicket(2, "T", "Folder");
    int forwardedId = 0;
    int values = 0;
    connect(&view, &QueryWidget::doubleClickedRec, this, [&](const WIDGET_DATA &data, int id) {
        forwardedId = id;
        values = data.size();
    });
    // Row 1, counted from 0, is the second inserted row, so its id is 2. The forwarded data
    // carries two values, one each for A and B.
    view.report()->onDoubleClicked(view.report()->tableModel()->index(1, 1));
    QCOMPARE(forwardedId, 2);
    QCOMPARE(values, 2);
    view.setCurrentRecordId(5);
    QCOMPARE(view.report()->recordId(), 5);
}

QTEST_MAIN(TestQueryWidget)
#include "tst_querywidget.moc"
