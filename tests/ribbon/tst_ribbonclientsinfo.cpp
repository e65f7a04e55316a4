/*
 * Checks the QRibbon client-information page in the three views that switchPage kinds 3, 4 and 5
 * lead to. For each view it checks which items are hidden and which entries the Row, Column and
 * Info Table menus show. It also checks QRibbonMenu::showEntries for every mode and kind from 0 to
 * 3. Each test builds a fresh ribbon inside a GlobalsScope. The last test checks that out-of-range
 * kinds change neither the current page nor any widget's or action's visibility.
 */
#include "QRibbonMenu.h"
#include "RibbonTestSupport.h"

#include <QStackedWidget>
#include <QToolButton>

using namespace RibbonTest;

// The client-information page's three views, reached through the ribbon, and
// the entries its menus show.
class TestRibbonClientsInfo : public QObject
{
    Q_OBJECT

private slots:
    void viewsShowTheirItems_data();
    void viewsShowTheirItems();
    void rowMenuFollowsTheView();
    void showEntriesByModeAndKind_data();
    void showEntriesByModeAndKind();
    void unknownKindsChangeNothing();
};

namespace {

// An item of the page: a section by its title, or a button by caption, tool
// tip and design width (the two Import buttons differ only in width).
QWidget *itemOf(QWidget *page, const QString &caption, const QString &toolTip, int width)
{
    // A section row passes a default-constructed QString as its tool tip, so the test is isNull
    // and not isEmpty.
    if (toolTip.isNull())
        return sectionOf(page, caption);
    // buttonsOf can return several buttons with the same caption and tool tip, so the width picks
    // one. The "Import\nTable" rows give 86 for the batch button and 62 for the information-table
    // button.
    for (QAbstractButton *button : buttonsOf(page, caption, toolTip))
        if (button->width() == width)
            return button;
    return nullptr;
}

// Hidden actions are dropped and separators become "|", so a whole menu layout compares as one
// string list. A hidden separator disappears too.
QStringList visibleEntries(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        if (action->isVisible())
            texts << (action->isSeparator() ? QString("|") : action->text());
    return texts;
}

// The first tool button whose text matches gives its menu. With no match the result is nullptr,
// which the callers check.
QMenu *menuOf(QWidget *page, const QString &caption)
{
    for (QToolButton *button : page->findChildren<QToolButton *>())
        if (button->text() == caption)
            return button->menu();
    return nullptr;
}

// Everything a switch could change: the current page and which widgets of
// every page are hidden.
QList<bool> ribbonState(QRibbon &ribbon)
{
    auto *stack = ribbon.findChild<QStackedWidget *>();
    // The page is stored as five flags so the list stays QList<bool>. For example, index 2 gives
    // false, false, true, false, false. Any index outside 0 to 4 gives all false.
    QList<bool> state{stack->currentIndex() == 0, stack->currentIndex() == 1,
                      stack->currentIndex() == 2, stack->currentIndex() == 3,
                      stack->currentIndex() == 4};
    // Both snapshots walk the same object tree, so a changed hidden flag, a changed action
    // visibility or a changed child count makes the lists differ.
    for (QWidget *widget : ribbon.findChildren<QWidget *>())
        state << widget->isHidden();
    for (QAction *action : ribbon.findChildren<QAction *>())
        state << action->isVisible();
    return state;
}

} // namespace

void TestRibbonClientsInfo::viewsShowTheirItems_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip"); // null for a section
    QTest::addColumn<int>("width");
    // Each letter matches the QChar of a step in viewsShowTheirItems. For example, "bp" means
    // shown after switchPage(3) and switchPage(4) but hidden after switchPage(5).
    QTest::addColumn<QString>("shownIn"); // b batch, p print record, i information tables

    const QString section;
    QTest::newRow("Files") << "Files" << section << 0 << "bpi";
    QTest::newRow("save") << "Save"
                          << "Save Info Form" << 86 << "bpi";
    QTest::newRow("Refresh") << "Refresh\nTable"
                             << "Refresh Current Table" << 86 << "bpi";
    QTest::newRow("Clear") << "Clear\nTable"
                           << "Clear Current Table" << 86 << "bp";
    // This row and "Import info" share caption and tool tip and differ only in width.
    QTest::newRow("Import batch") << "Import\nTable"
                                  << "Import Current Table" << 86 << "b";
    QTest::newRow("Export report") << "Export\nTable"
                                   << "Export Print History Table" << 86 << "bp";
    QTest::newRow("Import info") << "Import\nTable"
                                 << "Import Current Table" << 62 << "i";
    QTest::newRow("Export info") << "Export\nTable"
                                 << "Export Current Table" << 86 << "i";
    QTest::newRow("Table") << "Table" << section << 0 << "i";
    QTest::newRow("Info Table") << "Info\nTable"
                                << "More info table options" << 86 << "i";
    QTest::newRow("Lock") << "Lock\nTable"
                          << "Lock Table" << 86 << "i";
    QTest::newRow("Column And Row") << "Column And Row" << section << 0 << "bpi";
    QTest::newRow("Column") << "Column"
                            << "More column options" << 86 << "i";
    QTest::newRow("Row") << "Row"
                         << "More row options" << 86 << "bpi";
    QTest::newRow("Common Use") << "Common Use" << section << 0 << "bpi";
    QTest::newRow("Find") << "Find\nReplace"
                          << "Find and replace" << 86 << "bpi";
    QTest::newRow("Print section") << "Print" << section << 0 << "b";
    QTest::newRow("Print") << "Print"
                           << "Print Info Form" << 62 << "b";
    // The exit section's title is a single blank.
    QTest::newRow("Exit section") << " " << section << 0 << "bp";
    QTest::newRow("Back") << "Back"
                          << "Back to ticket management." << 86 << "bp";
}

void TestRibbonClientsInfo::viewsShowTheirItems()
{
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    QFETCH(int, width);
    QFETCH(QString, shownIn);
    GlobalsScope globals;
    QRibbon ribbon;
    ribbon.show();
    QWidget *page = ribbon.m_clientsInfoPage;
    QWidget *item = itemOf(page, caption, toolTip, width);
    QVERIFY(item);

    // The views are revisited in varied orders, including 5 twice in a row. Each item's visibility
    // must therefore come out right whichever view was shown before, not only on a fresh page.
    const QList<QPair<int, QChar>> steps = {{3, 'b'}, {4, 'p'}, {5, 'i'},
                                            {5, 'i'}, {3, 'b'}, {5, 'i'}};
    for (const auto &step : steps) {
        ribbon.switchPage(step.first);
        // All three kinds show the same page widget. Only the visibility of its items differs
        // between them.
        QCOMPARE(ribbon.findChild<QStackedWidget *>()->currentWidget(), page);
        // The message names the switchPage step, so a failure shows which view went wrong.
        QVERIFY2(item->isHidden() != shownIn.contains(step.second),
                 qPrintable(QString("after switchPage(%1)").arg(step.first)));
    }
}

void TestRibbonClientsInfo::rowMenuFollowsTheView()
{
    GlobalsScope globals;
    QRibbon ribbon;
    QWidget *page = ribbon.m_clientsInfoPage;
    QMenu *rows = menuOf(page, "Row");
    QMenu *columns = menuOf(page, "Column");
    QMenu *tables = menuOf(page, "Info\nTable");
    QVERIFY(rows && columns && tables);
    const QStringList allRows{"Create Row", "Delete Row", "|", "Copy Row", "Paste Row"};
    const QStringList allColumns{"Create Column", "Modify Column", "Delete Column"};
    const QStringList allTables{"Create Table", "Copy Table", "Delete Table", "Rename Table"};

    // Leaving the information view and coming back checks that the Row menu gets all its entries
    // back after being cut down to "Delete Row".
    for (int kind : {5, 3, 5, 4, 5}) {
        ribbon.switchPage(kind);
        const bool info = kind == 5;
        // Only the Row menu depends on the view. The Column and Info Table menus keep all their
        // entries in views 3, 4 and 5.
        QCOMPARE(visibleEntries(rows), info ? allRows : QStringList{"Delete Row"});
        QCOMPARE(visibleEntries(columns), allColumns);
        QCOMPARE(visibleEntries(tables), allTables);
    }
}

void TestRibbonClientsInfo::showEntriesByModeAndKind_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("visible");

    const QStringList tables{"Create Table", "Copy Table", "Delete Table", "Rename Table"};
    const QStringList rows{"Create Row", "Delete Row", "|", "Copy Row", "Paste Row"};
    const QStringList columns{"Create Column", "Modify Column", "Delete Column"};
    // This makes sixteen rows. Mode 0 shows the kind's full list, and mode 2 with kind 1 shows
    // only "Delete Row". Every other pair shows nothing. Kind 3 stays empty even in mode 0 because
    // visible starts empty.
    for (int mode = 0; mode <= 3; ++mode) {
        for (int kind = 0; kind <= 3; ++kind) {
            QStringList visible;
            if (mode == 0)
                visible = kind == 0 ? tables : kind == 1 ? rows : kind == 2 ? columns : visible;
            else if (mode == 2 && kind == 1)
                visible = QStringList{"Delete Row"};
            QTest::addRow("mode %d kind %d", mode, kind) << mode << kind << visible;
        }
    }
}

void TestRibbonClientsInfo::showEntriesByModeAndKind()
{
    QFETCH(int, mode);
    QFETCH(int, kind);
    QFETCH(QStringList, visible);
    QRibbonMenu menu(kind);
    // Only kind 3 builds a menu without actions.
    QCOMPARE(menu.actions().isEmpty(), kind == 3);
    // Every action starts visible, so the comparison after showEntries shows exactly what it hid.
    for (QAction *action : menu.actions())
        QVERIFY(action->isVisible());

    menu.showEntries(mode, kind);
    QCOMPARE(visibleEntries(&menu), visible);
}

void TestRibbonClientsInfo::unknownKindsChangeNothing()
{
    GlobalsScope globals;
    QRibbon ribbon;
    ribbon.show();
    // From each of three starting pages, kinds 7 and -1 must leave the snapshot unchanged. The
    // second snapshot is compared against the state before switchPage(7), not after it.
    for (int kind : {3, 5, 2}) {
        ribbon.switchPage(kind);
        const QList<bool> before = ribbonState(ribbon);
        ribbon.switchPage(7);
        QCOMPARE(ribbonState(ribbon), before);
        ribbon.switchPage(-1);
        QCOMPARE(ribbonState(ribbon), before);
    }
}

QTEST_MAIN(TestRibbonClientsInfo)
#include "tst_ribbonclientsinfo.moc"
