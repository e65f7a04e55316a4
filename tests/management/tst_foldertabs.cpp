/*
 * Exercises FolderTabWidget and its FolderTabBar with small folder sets built by addFolders. Each
 * slot builds its own widget, and the slots that touch storage first seed FolderOrder rows through
 * ManagementFixture, which reads them back as "position|name". The drag slots check that a tab
 * move is written only after the mouse release, and only when the order changed. The other slots
 * cover the window shortcuts, the per-tab context menu, renaming, a single checked ticket across
 * pages, and picking a completer entry while a folder shows search results.
 */
#include "FolderTabBar.h"
#include "FolderTabWidget.h"
#include "ManagementFixture.h"
#include "Ticket.h"
#include "TicketFolder.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <memory>

class TestFolderTabs : public QObject
{
    Q_OBJECT

private slots:
    void draggedOrderIsStoredAfterRelease();
    void releaseWithoutMoveWritesNothing();
    void shortcutsOnlyWhileShown();
    void tabMenuNamesItsTab();
    void renameReachesPageAndButtons();
    void oneSelectionAcrossPages();
    void completerEntrySelectsFromSearchView();
};

namespace {

// Adds the folders in list order, so tab index i matches names[i]; the slots rely on this when
// they address folders by index.
void addFolders(FolderTabWidget &tabs, const QStringList &names)
{
    for (const QString &name : names)
        tabs.addFolder(new TicketFolder(name));
}

} // namespace

void TestFolderTabs::draggedOrderIsStoredAfterRelease()
{
    ManagementFixture db;
    QVERIFY(db.opened);
    QVERIFY(db.addFolderRow("A", 0) && db.addFolderRow("B", 1) && db.addFolderRow("C", 2));
    FolderTabWidget tabs;
    addFolders(tabs, {"A", "B", "C"});
    tabs.show();
    FolderTabBar *bar = tabs.folderTabBar();
    // Moves the third tab to the front without a mouse press, so the release below is what starts
    // storing the order.
    bar->moveTab(2, 0);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    // Right after the release the rows are still unchanged, so the write comes later. QTRY_COMPARE
    // then waits until the rows show C, A, B at positions 0 to 2.
    QCOMPARE(db.folderRows(), QStringList({"0|A", "1|B", "2|C"}));
    QTRY_COMPARE(db.folderRows(), QStringList({"0|C", "1|A", "2|B"}));
}

void TestFolderTabs::releaseWithoutMoveWritesNothing()
{
    ManagementFixture db;
    QVERIFY(db.addFolderRow("A", 0) && db.addFolderRow("B", 1));
    // The trigger inserts an extra row after any update of FolderOrder, so even a write of the
    // same order would show up as a third row.
    QVERIFY(db.exec("CREATE TRIGGER noted AFTER UPDATE ON FolderOrder BEGIN "
                    "INSERT INTO FolderOrder (OrderOfFolder, FolderName) VALUES (-5, 'x'); END"));
    FolderTabWidget tabs;
    addFolders(tabs, {"A", "B"});
    tabs.show();
    FolderTabBar *bar = tabs.folderTabBar();
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
    // Gives any delayed write time to run before the rows are compared.
    QTest::qWait(400);
    QCOMPARE(db.folderRows(), QStringList({"0|A", "1|B"}));
}

void TestFolderTabs::shortcutsOnlyWhileShown()
{
    QWidget window;
    auto *tabs = new FolderTabWidget(&window);
    addFolders(*tabs, {"A"});
    QSignalSpy paste(tabs, &FolderTabWidget::pasteTicketRequested);
    QSignalSpy remove(tabs, &FolderTabWidget::deleteTicketRequested);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(paste.count(), 1);
    // While the tabs are visible, Ctrl+V sent to the window reaches them once. Once they are
    // hidden, Delete must not emit deleteTicketRequested.
    tabs->hide();
    QTest::keyClick(&window, Qt::Key_Delete);
    QCOMPARE(remove.count(), 0);
}

void TestFolderTabs::tabMenuNamesItsTab()
{
    FolderTabWidget tabs;
    addFolders(tabs, {"A", "B"});
    QSignalSpy rename(&tabs, &FolderTabWidget::folderNameRenameClicked);
    QSignalSpy remove(&tabs, &FolderTabWidget::folderDeleteClicked);
    // The test owns the returned menu through unique_ptr. Both actions were built for tab 1 and
    // must report that index when triggered.
    std::unique_ptr<QMenu> menu(tabs.createTabMenu(1));
    QCOMPARE(menu->actions().size(), 2);
    menu->actions().at(0)->trigger();
    menu->actions().at(1)->trigger();
    QCOMPARE(menu->actions().at(0)->text(), QString("Rename"));
    QCOMPARE(rename.value(0).value(0).toInt(), 1);
    QCOMPARE(remove.value(0).value(0).toInt(), 1);
}

void TestFolderTabs::renameReachesPageAndButtons()
{
    FolderTabWidget tabs;
    addFolders(tabs, {"A", "B"});
    // The ticket exists before the rename, so the checks below show that the new name also reaches
    // buttons already in the folder, not just the tab and the page.
    Ticket *ticket = tabs.folderAt(1)->addTicket("T", QPixmap());
    tabs.renameFolder(1, "C");
    QCOMPARE(tabs.folderNameAt(1), QString("C"));
    QCOMPARE(tabs.folderAt(1)->folderName(), QString("C"));
    QCOMPARE(ticket->folderName(), QString("C"));
    // The lookup by name follows the rename: C finds page 1, and the old name B finds nothing.
    QCOMPARE(tabs.folderByName("C"), tabs.folderAt(1));
    QVERIFY(!tabs.folderByName("B"));
}

void TestFolderTabs::oneSelectionAcrossPages()
{
    FolderTabWidget tabs;
    addFolders(tabs, {"A", "B"});
    Ticket *first = tabs.folderAt(0)->addTicket("T1", QPixmap());
    Ticket *second = tabs.folderAt(1)->addTicket("T2", QPixmap());
    QSignalSpy selected(&tabs, &FolderTabWidget::ticketSelected);
    first->click();
    // Switching pages between the clicks shows that checking a ticket on page 1 unchecks the one
    // on page 0, with one ticketSelected emitted per click.
    tabs.setCurrentIndex(1);
    second->click();
    QVERIFY(!first->isChecked());
    QVERIFY(second->isChecked());
    QCOMPARE(tabs.currentTicket(), second);
    QCOMPARE(selected.count(), 2);
}

void TestFolderTabs::completerEntrySelectsFromSearchView()
{
    FolderTabWidget tabs;
    addFolders(tabs, {"A"});
    TicketFolder *folder = tabs.folderAt(0);
    folder->addTicket("Receipt", QPixmap());
    folder->addTicket("Invoice", QPixmap());
    // Refreshed after both tickets are added, so its entries include them.
    tabs.refreshCompleter();
    // A search that matches nothing puts the folder into its search view. Choosing the completer
    // entry must leave that view and check Invoice.
    folder->searchTickets("zzz");
    tabs.onCompleterTipSelected("Invoice");
    QVERIFY(!folder->isSearchView());
    QVERIFY(folder->findTicket("Invoice")->isChecked());
}

QTEST_MAIN(TestFolderTabs)
#include "tst_foldertabs.moc"
