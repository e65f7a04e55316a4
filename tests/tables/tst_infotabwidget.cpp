/*
 * Tests the tab widget that holds one page per info table, and the page that shows one stored
 * table. init makes a new TablesFixture with tables A, B and C before each slot, and cleanup
 * destroys it, so every slot starts from a newly made store. The widget test checks the tab
 * settings, the per-tab menu and its signals, and page ownership. The page tests read the model,
 * view and lock state, write and save cells, and compare the stored rows or the column widths.
 */
#include "InfoTabPage.h"
#include "InfoTabWidget.h"
#include "TablesFixture.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlTableModel>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

class TestInfoTabWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tabsAndMenu();
    void pageOfATable();
    void columnsFitTheirTexts_data();
    void columnsFitTheirTexts();

private:
    // Owns the store for the current slot; resetting it in cleanup destroys it before the next
    // init makes a new one.
    QScopedPointer<TablesFixture> m_store;
};

void TestInfoTabWidget::init()
{
    m_store.reset(new TablesFixture);
    // A store that failed to open stops the slot here, before any table is added.
    QVERIFY(m_store->opened);
    // A non-empty return from addInfoTable is taken as success; each table has the columns Name
    // and ID_.
    for (const QString &name : {QString("A"), QString("B"), QString("C")})
        QVERIFY(!TablesFixture::addInfoTable(name, 0, {"Name", "ID_"}).isEmpty());
}

void TestInfoTabWidget::cleanup()
{
    m_store.reset();
}

// The menu of the third tab names the third tab, whichever is current; a
// removed tab takes its page with it.
void TestInfoTabWidget::tabsAndMenu()
{
    InfoTabWidget tabs;
    for (const QString &name : {QString("A"), QString("B"), QString("C")})
        tabs.addPage(new InfoTabPage(name));
    QCOMPARE(tabs.tabPosition(), QTabWidget::South);
    QVERIFY(tabs.isMovable());
    QCOMPARE(tabs.pageAt(2)->infoName(), QString("C"));
    QVERIFY(!tabs.pageAt(3));
    // Only tab 2 gets the lock icon; the check is that it renders at 16x16.
    tabs.updateLockIcon(2);
    QVERIFY(!tabs.tabIcon(2).pixmap(16, 16).isNull());

    QSignalSpy renamed(&tabs, &InfoTabWidget::folderNameRenameClicked);
    QSignalSpy deleted(&tabs, &InfoTabWidget::folderDeleteClicked);
    QSignalSpy moved(&tabs, &InfoTabWidget::folderTabMoved);
    // The caller owns the returned menu, so the scoped pointer deletes it at the end of the slot.
    QScopedPointer<QMenu> menu(tabs.createTabMenu(2));
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QString("Rename"));
    actions.at(0)->trigger();
    actions.at(1)->trigger();
    // Both actions report the index the menu was built for, 2, not the current tab.
    QCOMPARE(renamed.value(0).value(0).toInt(), 2);
    QCOMPARE(deleted.value(0).value(0).toInt(), 2);
    tabs.tabBar()->moveTab(0, 1);
    // A tab move reports its from and to indexes, here 0 and 1.
    QCOMPARE(moved.value(0), QVariantList({0, 1}));

    // The guarded pointer turns null once the page is deleted, which shows that removePage
    // destroys the page and does not merely detach it.
    QPointer<InfoTabPage> page = tabs.pageAt(1);
    tabs.removePage(1);
    QVERIFY(page.isNull());
    QCOMPARE(tabs.count(), 2);
}

void TestInfoTabWidget::pageOfATable()
{
    InfoTabPage page("B");
    QCOMPARE(page.tableModel()->tableName(), InfoSummaryFacade().dataTableName("B"));
    QVERIFY(page.tableView()->isColumnHidden(0));
    // A new page starts locked, and its search starts at row 0, column 1, the first column not
    // hidden.
    QVERIFY(page.isLocked());
    QCOMPARE(page.searchRow(), 0);
    QCOMPARE(page.searchColumn(), 1);
    // The lookup matches case exactly here: "id" is found, while "name" does not match "Name".
    QVERIFY(page.hasColumn("id"));
    QVERIFY(!page.hasColumn("name"));

    page.setLocked(false);
    QCOMPARE(int(page.tableView()->editTriggers()), int(QAbstractItemView::DoubleClicked));
    page.setLocked(true);
    QCOMPARE(int(page.tableView()->editTriggers()), int(QAbstractItemView::NoEditTriggers));

    QVERIFY(page.appendRow());
    // The stored row 1|n|7 shows "ID" landing in the ID_ column; "Other" names no column, adds
    // nothing, and saveTable still returns 0.
    page.setCellByColumnName(0, "ID", "7");
    page.setCellByColumnName(0, "Name", "n");
    page.setCellByColumnName(0, "Other", "x");
    QCOMPARE(page.saveTable(), 0);
    QCOMPARE(TablesFixture::rowsOf(page.tableModel()->tableName()), QStringList{"1|n|7"});
}

void TestInfoTabWidget::columnsFitTheirTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("widerThanPage");
    // "long text " repeated 80 times is 800 characters, far wider than the 800-pixel page; the
    // account number fits easily.
    QTest::newRow("account number") << "6222 0212 3456 7890 123" << false;
    QTest::newRow("text longer than the page") << QString("long text ").repeated(80) << true;
}

// A column shows its texts whole while they fit the page, and is never wider
// than the page.
void TestInfoTabWidget::columnsFitTheirTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, widerThanPage);
    const QString table = TablesFixture::addInfoTable("Wide", 3, {"account"});
    QVERIFY(TablesFixture::addRows(table, {"account"}, {{text}}));
    InfoTabPage page("Wide");
    page.resize(800, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTableView *view = page.tableView();
    // The last model column is account, the only data column of this table.
    const int column = view->model()->columnCount() - 1;
    const int room = view->viewport()->width();
    const int needed = view->fontMetrics().horizontalAdvance(text);
    // QTRY waits for the widths set after show; the column must reach the text's width or the
    // viewport's width, whichever is smaller.
    QTRY_VERIFY(view->columnWidth(column) >= qMin(needed, room));
    QVERIFY(view->columnWidth(column) <= room);
    QCOMPARE(needed > room, widerThanPage);
}

QTEST_MAIN(TestInfoTabWidget)
#include "tst_infotabwidget.moc"
