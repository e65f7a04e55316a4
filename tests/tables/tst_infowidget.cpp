/*
 * Each slot adds tables through TablesFixture, builds an InfoWidget, and calls its command methods
 * directly. Every question, input box and message is answered from a PromptAnswerer queued
 * beforehand. headlines turns the recorded requests into one list of titles, so a whole dialog
 * sequence is checked in one comparison. Results are checked both in the widgets and in the store,
 * through storedOrder and the fixture's row and column reads, so what the page shows and what was
 * saved are verified separately. init and cleanup give every slot a store of its own.
 */
#include "ErrorMessage.h"
#include "InfoBrowseWidget.h"
#include "InfoTabPage.h"
#include "InfoTabWidget.h"
#include "InfoWidget.h"
#include "MainWidget.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "TablesFixture.h"

#include <QSqlTableModel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

// The information page on tables made through the data store; every box is
// answered through the prompt layer.
class TestInfoWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void createTableNameLoop();
    void createColumnNameLoop();
    void deleteSecondOfFour();
    void orderAndLockReturn();
    void withoutTables();
    void failedSaveStopsRefresh();
    void columnCommandsWithoutCurrentColumn();
    void renameAndCopyTable();
    void rowsAndColumns();
    void searchAndReplace();
    void saveQuestionPerTable();
    void pageOneOfMainWidget();

private:
    static QStringList headlines(const PromptAnswerer &answerer);
    static QStringList storedOrder();
    static InfoTabWidget *tabsOf(InfoWidget &page);

    QScopedPointer<TablesFixture> m_store;
};

void TestInfoWidget::init()
{
    m_store.reset(new TablesFixture);
    QVERIFY(m_store->opened);
}

void TestInfoWidget::cleanup()
{
    m_store.reset();
}

// Input boxes appear as "input: " plus their detail and other requests by their headline. For one
// rejected name this gives "input: Create Table", the rejection message, then "input: Create
// Table" again.
QStringList TestInfoWidget::headlines(const PromptAnswerer &answerer)
{
    QStringList seen;
    for (const PromptRequest &request : answerer.requests())
        seen << (request.kind == PromptRequest::InputBox ? "input: " + request.detail
                                                         : request.headline);
    return seen;
}

// "name|position" of every table, by position.
QStringList TestInfoWidget::storedOrder()
{
    // Filtering on the id column keeps one summary row for each table that has one.
    return TablesFixture::rows("SELECT infoName, tableSort FROM InfoSummary WHERE columnName = "
                               "'id' ORDER BY tableSort");
}

// The tabs sit inside the browse widget, two levels below the page.
InfoTabWidget *TestInfoWidget::tabsOf(InfoWidget &page)
{
    return page.infoBrowseWidget()->infoTabWidget();
}

// Blank inside, a keyword in any case and a taken name each bring the input
// box back; the first acceptable name makes the last tab, current and locked.
void TestInfoWidget::createTableNameLoop()
{
    QVERIFY(!TablesFixture::addInfoTable("Clients", 0, {"Name"}).isEmpty());
    InfoWidget page;
    PromptAnswerer answerer;
    // Answers alternate between a name for the input box and true to close the message rejecting
    // it; New1, the fourth name, is accepted, which makes seven requests in all.
    for (const QVariant &answer :
         QVariantList{"a b", true, "SeLeCt", true, "Clients", true, "New1"})
        answerer.enqueue(answer);
    QCOMPARE(page.onCreateNewFolder(), int(ErrorMessage::NoError));
    QCOMPARE(headlines(answerer),
             QStringList({"input: Create Table", "Failed to create info !", "input: Create Table",
                          "Failed to create info !", "input: Create Table",
                          "Info name already exist.", "input: Create Table"}));
    QCOMPARE(answerer.requests().first().path, QString(":/Info/Edit/Images/Info_CreateTable.svg"));
    // The new table takes the position after Clients, 1.
    QCOMPARE(storedOrder(), QStringList({"Clients|0", "New1|1"}));
    InfoTabWidget *tabs = tabsOf(page);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(page.currentInfoName(), QString("New1"));
    QVERIFY(page.currentInfoTabPage()->isLocked());
    QCOMPARE(int(page.currentInfoTabPage()->tableView()->editTriggers()),
             int(QAbstractItemView::NoEditTriggers));

    answerer.enqueue(QVariant()); // cancelled: nothing more
    page.onCreateNewFolder();
    QCOMPARE(tabs->count(), 2);
}

void TestInfoWidget::createColumnNameLoop()
{
    QVERIFY(!TablesFixture::addInfoTable("Clients", 0, {"Name"}).isEmpty());
    InfoWidget page;
    PromptAnswerer answerer;
    // "id" and "Name" already exist, and the empty name is refused with a different message; Phone
    // is added after them.
    for (const QVariant &answer : QVariantList{"id", true, "Name", true, "", true, "Phone"})
        answerer.enqueue(answer);
    QCOMPARE(page.onCreateColumn(), int(ErrorMessage::NoError));
    QCOMPARE(headlines(answerer), QStringList({"input: Create Column", "Column name already exist.",
                                               "input: Create Column", "Column name already exist.",
                                               "input: Create Column", "Failed to create column !",
                                               "input: Create Column"}));
    QCOMPARE(DataStoreFixture::columnNamesOf(page.currentInfoTabPage()->tableModel()->tableName()),
             QStringList({"id", "Name", "Phone"}));
    // The model picks up the new column, giving three.
    QCOMPARE(page.currentInfoTabPage()->tableModel()->columnCount(), 3);
}

void TestInfoWidget::deleteSecondOfFour()
{
    for (int i = 0; i < 4; ++i)
        QVERIFY(!TablesFixture::addInfoTable(QString("T%1").arg(i), i, {"x"}).isEmpty());
    const QString dropped = InfoSummaryFacade().dataTableName("T1");
    InfoWidget page;
    PromptAnswerer answerer;
    // Declining returns DeleteFailed and changes nothing; the same question is asked again before
    // the accepted delete.
    answerer.enqueue(false);
    QCOMPARE(page.onDeleteFolder(1), int(ErrorMessage::DeleteFailed));
    answerer.enqueue(true);
    QCOMPARE(page.onDeleteFolder(1), int(ErrorMessage::NoError));
    QCOMPARE(headlines(answerer), QStringList({"Delete T1 ?", "Delete T1 ?"}));
    // The later tables close the gap: T2 and T3 move from 2 and 3 to 1 and 2.
    QCOMPARE(storedOrder(), QStringList({"T0|0", "T2|1", "T3|2"}));
    // The data table behind T1 is dropped from the database as well as from the summary.
    QVERIFY(!mainConnection.database().tables().contains(dropped));
    QCOMPARE(tabsOf(page)->count(), 3);
    QCOMPARE(tabsOf(page)->tabText(1), QString("T2"));
}

// A drag reports neighbouring steps; the order and the lock come back in a
// page built afresh.
void TestInfoWidget::orderAndLockReturn()
{
    // Each table takes the current table count as its position, so A, B and C land at 0, 1 and 2.
    for (const QString &name : {QString("A"), QString("B"), QString("C")})
        QVERIFY(!TablesFixture::addInfoTable(name, storedOrder().size(), {"x"}).isEmpty());
    {
        InfoWidget page;
        QTabBar *bar = tabsOf(page)->tabBar();
        // Two neighbouring moves carry A from 0 to 2; the store ends as B, C, A.
        bar->moveTab(0, 1);
        bar->moveTab(1, 2);
        QCOMPARE(storedOrder(), QStringList({"B|0", "C|1", "A|2"}));
        tabsOf(page)->setCurrentIndex(1);
        // This switches the current tab, C at index 1, from locked to unlocked.
        page.onMenuLockFolder();
        QVERIFY(!page.currentInfoTabPage()->isLocked());
    }
    // The inner scope has destroyed the first page, so this one can only show what was stored.
    InfoWidget fresh;
    InfoTabWidget *tabs = tabsOf(fresh);
    QCOMPARE(QStringList({tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)}),
             QStringList({"B", "C", "A"}));
    QVERIFY(tabs->pageAt(0)->isLocked());
    QVERIFY(!tabs->pageAt(1)->isLocked());
    QCOMPARE(int(tabs->pageAt(1)->tableView()->editTriggers()),
             int(QAbstractItemView::DoubleClicked));
}

void TestInfoWidget::withoutTables()
{
    InfoWidget page;
    PromptAnswerer answerer;
    // Each of the first four calls shows "No info tables !" once, onSaveTable included although it
    // returns nothing, and each uses one queued true; the search shows no message.
    for (int i = 0; i < 4; ++i)
        answerer.enqueue(true);
    QCOMPARE(page.onCreateRow(), int(ErrorMessage::NoCurrentTable));
    QCOMPARE(page.onDeleteColumn(), int(ErrorMessage::NoCurrentTable));
    page.onSaveTable();
    QCOMPARE(page.onLockFolder(0), int(ErrorMessage::SaveOrCommandFailed));
    page.onSearchInfoContent(false, "x"); // silent
    QCOMPARE(headlines(answerer), QStringList({"No info tables !", "No info tables !",
                                               "No info tables !", "No info tables !"}));
    QVERIFY(page.currentInfoName().isEmpty());
}

// Refresh offers to save; a failed save shows its error and keeps the edits.
void TestInfoWidget::failedSaveStopsRefresh()
{
    const QString table = TablesFixture::addInfoTable("Clients", 0, {"Name"});
    QVERIFY(TablesFixture::addRows(table, {"Name"}, {{"Ann"}}));
    // From here the table refuses updates, so any save of the edit below fails.
    QVERIFY(TablesFixture::refuseUpdates(table));
    InfoWidget page;
    InfoTabPage *tab = page.currentInfoTabPage();
    // Column 1 is Name, after id; the edit stays in the model until it is saved.
    QVERIFY(tab->tableModel()->setData(tab->tableModel()->index(0, 1), "Bob"));
    PromptAnswerer answerer;
    // One answer accepts the save question and the other closes the error message.
    answerer.enqueue(true);
    answerer.enqueue(true);
    page.onRevertTable();
    QCOMPARE(headlines(answerer), QStringList({"Save modified data before refresh table ?",
                                               "Save modified data error!"}));
    // Refresh stops after the failed save, so the model keeps "Bob" and stays dirty.
    QVERIFY(tab->isDirty());
    QCOMPARE(tab->tableModel()->index(0, 1).data().toString(), QString("Bob"));

    // Adding a column first tries to save the pending edit; that save fails again, two more
    // requests are made, and the column is never added.
    answerer.enqueue(true);
    answerer.enqueue(true);
    QCOMPARE(page.onCreateColumn(), int(ErrorMessage::SaveOrCommandFailed));
    QCOMPARE(answerer.requests().size(), 4);
    QCOMPARE(TablesFixture::columnNamesOf(table), QStringList({"id", "Name"}));
}

// A table is shown but no cell is current: renaming reports NoCurrentTable and deleting reports
// DeleteFailed, each after one message, and the stored columns stay the same.
void TestInfoWidget::columnCommandsWithoutCurrentColumn()
{
    const QString table = TablesFixture::addInfoTable("Clients", 0, {"Name", "Phone"});
    InfoWidget page;
    PromptAnswerer answerer;
    answerer.enqueue(true);
    answerer.enqueue(true);
    QCOMPARE(page.onModifyColumnName(), int(ErrorMessage::NoCurrentTable));
    QCOMPARE(page.onDeleteColumn(), int(ErrorMessage::DeleteFailed));
    QCOMPARE(headlines(answerer),
             QStringList({"Failed to modify column name !", "Delete Field error!"}));
    QCOMPARE(TablesFixture::columnNamesOf(table), QStringList({"id", "Name", "Phone"}));
}

void TestInfoWidget::renameAndCopyTable()
{
    const QString table = TablesFixture::addInfoTable("Clients", 0, {"Name"});
    QVERIFY(TablesFixture::addRows(table, {"Name"}, {{"Ann"}}));
    QVERIFY(!TablesFixture::addInfoTable("Other", 1, {}).isEmpty());
    InfoWidget page;
    InfoTabWidget *tabs = tabsOf(page);
    tabs->setCurrentIndex(0);
    PromptAnswerer answerer;
    // Other and Clients are both rejected, each followed by a message closed with true, before
    // Customers is accepted.
    for (const QVariant &answer : QVariantList{"Other", true, "Clients", true, "Customers"})
        answerer.enqueue(answer);
    QCOMPARE(page.onRenameFolder(0), int(ErrorMessage::NoError));
    QCOMPARE(answerer.requests().first().initialText, QString("Clients"));
    QCOMPARE(tabs->tabText(0), QString("Customers"));
    QCOMPARE(page.currentInfoName(), QString("Customers"));

    // The copy asks for one name only, offering the current name, and the new table takes the next
    // position, 2.
    answerer.enqueue(QString("Copy1"));
    page.onCopyTable();
    QCOMPARE(answerer.requests().last().initialText, QString("Customers"));
    QCOMPARE(storedOrder(), QStringList({"Customers|0", "Other|1", "Copy1|2"}));
    QCOMPARE(page.currentInfoName(), QString("Copy1"));
    // The copy carries the source's single row.
    QCOMPARE(page.currentInfoTabPage()->tableModel()->rowCount(), 1);
}

void TestInfoWidget::rowsAndColumns()
{
    const QString table = TablesFixture::addInfoTable("Clients", 0, {"Name", "Phone"});
    QVERIFY(TablesFixture::addRows(table, {"Name", "Phone"}, {{"Ann", "1"}, {"Bob", "2"}}));
    InfoWidget page;
    InfoTabPage *tab = page.currentInfoTabPage();
    PromptAnswerer answerer;
    // Nothing is queued yet: creating, copying and pasting a row ask nothing.
    QCOMPARE(page.onCreateRow(), int(ErrorMessage::NoError));
    QCOMPARE(tab->tableModel()->rowCount(), 3);
    tab->tableView()->selectRow(0);
    QCOMPARE(page.onCopyRow(), int(ErrorMessage::NoError));
    tab->tableView()->selectRow(2);
    // Pasting over the new row 2 fills it with row 0's values; the saved id 3 shows it is a new
    // row.
    QCOMPARE(page.onPasteRow(), int(ErrorMessage::NoError));
    answerer.enqueue(true);
    page.onSaveTable();
    QCOMPARE(TablesFixture::rowsOf(table), QStringList({"1|Ann|1", "2|Bob|2", "3|Ann|1"}));

    // The current cell is in column 2, Phone; the rename acts on the column of the current cell.
    tab->tableView()->setCurrentIndex(tab->tableModel()->index(0, 2));
    answerer.enqueue(QString("Mobile"));
    QCOMPARE(page.onModifyColumnName(), int(ErrorMessage::NoError));
    QCOMPARE(TablesFixture::columnNamesOf(table), QStringList({"id", "Name", "Mobile"}));

    tab->tableView()->setCurrentIndex(tab->tableModel()->index(0, 1));
    // One answer for the delete question and one for the success message.
    answerer.enqueue(true);
    answerer.enqueue(true);
    QCOMPARE(page.onDeleteColumn(), int(ErrorMessage::NoError));
    QCOMPARE(TablesFixture::columnNamesOf(table), QStringList({"id", "Mobile"}));

    tab->tableView()->selectRow(1);
    answerer.enqueue(true);
    answerer.enqueue(true);
    // Deleting row 1 removes id 2, leaving ids 1 and 3 with Mobile as the only data column.
    QCOMPARE(page.onDeleteRow(), int(ErrorMessage::NoError));
    QCOMPARE(TablesFixture::rowsOf(table), QStringList({"1|1", "3|1"}));
    QCOMPARE(
        headlines(answerer),
        QStringList({"Save modified data Success!", "input: Modify Column", "Delete Field Name ?",
                     "Delete Field success!", "Delete Rows ?", "Delete Rows success!"}));
}

void TestInfoWidget::searchAndReplace()
{
    const QString table = TablesFixture::addInfoTable("Clients", 0, {"Name"});
    QVERIFY(TablesFixture::addRows(table, {"Name"}, {{"1"}, {"Ann"}, {"x"}}));
    InfoWidget page;
    InfoTabPage *tab = page.currentInfoTabPage();
    PromptAnswerer answerer;
    answerer.enqueue(true);
    answerer.enqueue(true);
    answerer.enqueue(true);
    // The empty search and the two unmatched replaces each show one message, three in all, one per
    // queued true.
    page.onSearchInfoContent(false, QString());
    // Search ignores case: "ann" finds Ann in row 1, column 1, and makes that cell current.
    page.onSearchInfoContent(false, "ann");
    QCOMPARE(tab->tableView()->currentIndex(), tab->tableModel()->index(1, 1));
    // Replacing also ignores case: the single "An" in "Ann" becomes "ba", giving "ban".
    page.onReplaceInfoContent("AN", "ba");
    QCOMPARE(tab->tableModel()->index(1, 1).data().toString(), QString("ban"));
    page.onReplaceInfoContent("zz", "ba");
    page.onReplaceInfoAllContent(false, QString(), "zz", "y");
    QCOMPARE(headlines(answerer),
             QStringList({"Can not find what you are search, \nor at the end of the table!",
                          "Can not find a match record!", "Can not find a match record!"}));
}

// Two modified tables: cancelling the first discards its edits, the second
// is still asked about and saved.
void TestInfoWidget::saveQuestionPerTable()
{
    const QString first = TablesFixture::addInfoTable("A", 0, {"x"});
    const QString second = TablesFixture::addInfoTable("B", 1, {"x"});
    QVERIFY(TablesFixture::addRows(first, {"x"}, {{"a"}}));
    QVERIFY(TablesFixture::addRows(second, {"x"}, {{"b"}}));
    InfoWidget page;
    InfoTabWidget *tabs = tabsOf(page);
    for (int i = 0; i < 2; ++i)
        tabs->pageAt(i)->tableModel()->setData(tabs->pageAt(i)->tableModel()->index(0, 1), "new");
    PromptAnswerer answerer;
    // false declines A's save, true accepts B's, and the last true closes the success message.
    answerer.enqueue(false);
    answerer.enqueue(true);
    answerer.enqueue(true);
    page.confirmSaveModifiedTables();
    QCOMPARE(headlines(answerer),
             QStringList({"Save A modified data before level ?",
                          "Save B modified data before level ?", "Save modified data Success!"}));
    // A keeps its stored value while B holds the edit.
    QCOMPARE(TablesFixture::rowsOf(first), QStringList{"1|a"});
    QCOMPARE(TablesFixture::rowsOf(second), QStringList{"1|new"});
    QVERIFY(!tabs->pageAt(0)->tableModel()->isDirty());
}

void TestInfoWidget::pageOneOfMainWidget()
{
    QVERIFY(!TablesFixture::addInfoTable("Clients", 0, {"Name"}).isEmpty());
    MainWidget main;
    // The info page sits in the main widget's stack at index 1.
    auto *stack = qobject_cast<QStackedWidget *>(main.infoWidget()->parentWidget());
    QVERIFY(stack);
    QCOMPARE(stack->indexOf(main.infoWidget()), 1);
    QCOMPARE(main.infoWidget()->currentInfoName(), QString("Clients"));

    // Closing while the page is shown asks about its unsaved tables.
    InfoTabPage *page = main.infoWidget()->currentInfoTabPage();
    // appendRow leaves an unsaved new row, the only change to the table.
    QVERIFY(page->appendRow());
    main.setCurrentPage(1);
    PromptAnswerer answerer;
    answerer.enqueue(true);
    answerer.enqueue(true);
    // Accepting the save lets the close go ahead; the saved row makes the table's count 1.
    QVERIFY(main.canClose());
    QCOMPARE(headlines(answerer), QStringList({"Save Clients modified data before level ?",
                                               "Save modified data Success!"}));
    QCOMPARE(TablesFixture::rows("SELECT COUNT(*) FROM " + page->tableModel()->tableName()),
             QStringList{"1"});
}

QTEST_MAIN(TestInfoWidget)
#include "tst_infowidget.moc"
