/*
 * Clicks every ribbon command button and menu entry and checks, through signal spies on all five
 * pages, that each click emits one signalType code from the right page and nothing from the
 * others. switchPage(kind) shows a page, and several kinds show the same client-information page
 * with different buttons visible. A button is therefore picked by caption, tool tip, visibility
 * and on-screen size together. Each test runs under a GlobalsScope, so the ribbon reads fixed
 * globals and a throwaway application folder. Every icon must draw on more than 5% of its pixels,
 * so an empty icon fails.
 */
#include "QRibbonMenu.h"
#include "RibbonTestSupport.h"

#include <QMenu>
#include <QToolButton>

using namespace RibbonTest;

// Every command button of the five ribbon pages, driven by mouse clicks.
class TestRibbonButtons : public QObject
{
    Q_OBJECT

private slots:
    void clickEmitsItsCodeOnce_data();
    void clickEmitsItsCodeOnce();
    void menuButtonOpensItsMenuAndEmitsNothing_data();
    void menuButtonOpensItsMenuAndEmitsNothing();
    void menuEntryCodeLeavesThePage_data();
    void menuEntryCodeLeavesThePage();
};

namespace {

// These are the sizes a visible button is expected to have on screen; they tell apart buttons that
// share a caption and tool tip.
const QSize large(86, 86);
const QSize paste(76, 86);
const QSize narrow(62, 86);
const QSize small(105, 44);
const QSize corner(79, 32);

// Creates spies in the order start, print, design, client information, system; the caller deletes
// them.
QList<QSignalSpy *> spiesOnAllPages(QRibbon &ribbon)
{
    QList<QSignalSpy *> spies;
    spies << new QSignalSpy(ribbon.m_startPage, &TabPageTicketManagementStart::signalType)
          << new QSignalSpy(ribbon.m_printPage, &TabPageTicketPrint::signalType)
          << new QSignalSpy(ribbon.m_designPage, &TabPageTicketDesignEdit::signalType)
          << new QSignalSpy(ribbon.m_clientsInfoPage, &TabPageClientsInfoEdit::signalType)
          << new QSignalSpy(ribbon.m_systemPage, &TabPageTicketManagementSW::signalType);
    return spies;
}

int spyIndexOfKind(int kind)
{
    // Maps a switchPage kind to an index in spiesOnAllPages. Kinds 3, 4 and 5 all show the
    // client-information page, so they share spy 3; kind 6 shows the system page, spy 4. The map
    // is defined for kinds 0 to 6 only.
    const int byKind[] = {0, 1, 2, 3, 3, 3, 4};
    return byKind[kind];
}

} // namespace

void TestRibbonButtons::clickEmitsItsCodeOnce_data()
{
    QTest::addColumn<int>("kind"); // the switchPage kind that shows the button
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("code");

    // Each row name joins the kind, the caption with line breaks turned into spaces, and the code,
    // for example '0 Create folder 3'.
    auto row = [](int kind, const QString &caption, const QString &tip, QSize size, int code) {
        QTest::addRow("%d %s %d", kind, qPrintable(QString(caption).replace('\n', ' ')), code)
            << kind << caption << tip << size << code;
    };
    // start page
    row(0, "Paste(V)", "Paste the ticket on the clipboard into the folder", paste, 0);
    // Cut and Copy carry an empty tool tip.
    row(0, "Cut(X)", "", small, 1);
    row(0, "Copy(C)", "", small, 2);
    row(0, "Create\nfolder", "Create folder", large, 3);
    row(0, "Delete\nfolder", "Delete folder", large, 4);
    row(0, "Rename\nfolder", "Rename folder", large, 5);
    row(0, "Create\nticket", "Create ticket", large, 6);
    row(0, "Delete\nticket", "Delete ticket", large, 7);
    row(0, "Rename\nticket", "Rename ticket", large, 8);
    row(0, "Search\nTickets", "Search tickets", large, 9);
    row(0, "Export\nticket", "Export ticket", large, 12);
    row(0, "Import\nticket", "Import ticket", large, 13);
    row(0, "Help", "Open instruction", corner, 75);
    row(0, "About", "About", corner, 76);
    // system page
    row(6, "Help", "Open instruction", corner, 75);
    row(6, "About", "About", corner, 76);
    // client-information page, batch table view and information-table view
    row(3, "Save", "Save Info Form", large, 15);
    row(3, "Refresh\nTable", "Refresh Current Table", large, 16);
    row(3, "Clear\nTable", "Clear Current Table", large, 17);
    row(3, "Import\nTable", "Import Current Table", large, 18);
    row(3, "Export\nTable", "Export Print History Table", large, 19);
    // Import Table appears on kinds 3 and 5 with the same caption and tip. Only the size, narrow
    // here and large there, picks one, and each emits its own code.
    row(5, "Import\nTable", "Import Current Table", narrow, 20);
    row(5, "Export\nTable", "Export Current Table", large, 21);
    row(3, "Print", "Print Info Form", narrow, 22);
    row(5, "Lock\nTable", "Lock Table", large, 32);
    row(3, "Find\nReplace", "Find and replace", large, 44);
    row(3, "Back", "Back to ticket management.", large, 45);
    // design page
    row(2, "Ticket\nProperties", "Ticket\nProperties", large, 46);
    row(2, "Ticket\nFormula", "Ticket\nFormula", large, 47);
    row(2, "Ticket\nSave", "Ticket\nSave", large, 48);
    row(2, "Ticket\nRestore", "Ticket\nRestore", large, 49);
    row(2, "Paste", "Paste Items", paste, 50);
    row(2, "Cut", "", small, 51);
    row(2, "Copy", "", small, 52);
    row(2, "Delete", "Delete Items", narrow, 53);
    row(2, "Undo", "Undo", narrow, 54);
    row(2, "Redo", "Redo", narrow, 55);
    row(2, "Reset", "Reset Zoom", large, 56);
    row(2, "In", "Zoom In", narrow, 57);
    row(2, "Out", "Zoom Out", narrow, 58);
    row(2, "Back", "Back to ticket management.", narrow, 59);
    // print page
    row(1, "Clean", "Clean ticket information", large, 60);
    row(1, "Save", "Save Information", large, 61);
    row(1, "Print\nTicket", "Print current ticket", large, 62);
    row(1, "Batch\nPrint", "Batch Print tickets", large, 63);
    row(1, "Preview\nTicket", "Preview current ticket", large, 64);
    row(1, "Close", "Close to ticket management.", large, 74);
    row(1, "Help", "Open instruction", corner, 75);
    row(1, "About", "About", corner, 76);
}

void TestRibbonButtons::clickEmitsItsCodeOnce()
{
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    QFETCH(QSize, size);
    QFETCH(int, code);
    GlobalsScope globals;
    QRibbon ribbon;
    ribbon.show();
    ribbon.switchPage(kind);
    QWidget *page = pageOfKind(ribbon, kind);

    QList<QAbstractButton *> visible;
    // This drops hidden buttons from the page's other views and same-named buttons of another
    // size; exactly one button must remain.
    for (QAbstractButton *button : buttonsOf(page, caption, toolTip))
        if (button->isVisible() && button->size() == size)
            visible << button;
    QCOMPARE(visible.size(), 1);
    QAbstractButton *button = visible.first();
    QVERIFY2(inkedShare(button->icon()) > 0.05, "the button's icon draws nothing");

    // The spies are made after switchPage, so only the click's signals are counted.
    const QList<QSignalSpy *> spies = spiesOnAllPages(ribbon);
    QTest::mouseClick(button, Qt::LeftButton);
    // The page of this kind must emit once with the row's code, and every other page must stay
    // silent.
    for (int i = 0; i < spies.size(); ++i) {
        QSignalSpy *spy = spies.at(i);
        if (i != spyIndexOfKind(kind)) {
            QCOMPARE(spy->count(), 0);
            continue;
        }
        QCOMPARE(spy->count(), 1);
        QCOMPARE(spy->first().first().value<MENU_SIGNAL_TYPE>(), MENU_SIGNAL_TYPE(code));
    }
    qDeleteAll(spies);
}

void TestRibbonButtons::menuButtonOpensItsMenuAndEmitsNothing_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("table") << "Info\nTable"
                           << "More info table options";
    QTest::newRow("column") << "Column"
                            << "More column options";
    QTest::newRow("row") << "Row"
                         << "More row options";
}

void TestRibbonButtons::menuButtonOpensItsMenuAndEmitsNothing()
{
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    GlobalsScope globals;
    QRibbon ribbon;
    ribbon.show();
    // The menu buttons are looked up on the client-information page shown by kind 5.
    ribbon.switchPage(5);
    const QList<QAbstractButton *> found = buttonsOf(ribbon.m_clientsInfoPage, caption, toolTip);
    QCOMPARE(found.size(), 1);
    auto *button = qobject_cast<QToolButton *>(found.first());
    QVERIFY(button);
    QVERIFY(inkedShare(button->icon()) > 0.05);
    QMenu *menu = button->menu();
    QVERIFY(menu);
    // The menu runs its own loop while open; it is closed as soon as it shows.
    connect(menu, &QMenu::aboutToShow, menu,
            [menu] { QMetaObject::invokeMethod(menu, "close", Qt::QueuedConnection); });
    // Although it is made after the closing connection, this spy still sees the single show.
    QSignalSpy shown(menu, &QMenu::aboutToShow);
    QSignalSpy codes(ribbon.m_clientsInfoPage, &TabPageClientsInfoEdit::signalType);

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(shown.count(), 1);
    // Opening a menu emits no code; only its entries do.
    QCOMPARE(codes.count(), 0);
}

void TestRibbonButtons::menuEntryCodeLeavesThePage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("code");
    QTest::newRow("Create Table") << "Info\nTable"
                                  << "Create Table" << 28;
    QTest::newRow("Copy Table") << "Info\nTable"
                                << "Copy Table" << 29;
    QTest::newRow("Delete Table") << "Info\nTable"
                                  << "Delete Table" << 30;
    QTest::newRow("Rename Table") << "Info\nTable"
                                  << "Rename Table" << 31;
    QTest::newRow("Create Column") << "Column"
                                   << "Create Column" << 33;
    QTest::newRow("Modify Column") << "Column"
                                   << "Modify Column" << 34;
    QTest::newRow("Delete Column") << "Column"
                                   << "Delete Column" << 35;
    QTest::newRow("Create Row") << "Row"
                                << "Create Row" << 37;
    QTest::newRow("Paste Row") << "Row"
                               << "Paste Row" << 38;
    QTest::newRow("Copy Row") << "Row"
                              << "Copy Row" << 39;
    QTest::newRow("Delete Row") << "Row"
                                << "Delete Row" << 40;
}

// Checks that each menu entry emits its code from the client-information page when clicked, and
// that the menu then closes.
void TestRibbonButtons::menuEntryCodeLeavesThePage()
{
    QFETCH(QString, button);
    QFETCH(QString, entry);
    QFETCH(int, code);
    GlobalsScope globals;
    QRibbon ribbon;
    ribbon.show();
    ribbon.switchPage(5);
    QAbstractButton *menuButton = nullptr;
    // The last button whose text matches is kept.
    for (QAbstractButton *candidate : ribbon.m_clientsInfoPage->findChildren<QAbstractButton *>())
        if (candidate->text() == button)
            menuButton = candidate;
    QVERIFY(menuButton);
    // The matched button is taken to be a QToolButton that carries the menu.
    QMenu *menu = qobject_cast<QToolButton *>(menuButton)->menu();
    QAction *action = nullptr;
    for (QAction *candidate : menu->actions())
        if (candidate->text() == entry)
            action = candidate;
    QVERIFY(action);
    // Each entry's tool tip repeats its text.
    QCOMPARE(action->toolTip(), entry);
    QVERIFY2(inkedShare(action->icon()) > 0.05, "the entry's icon draws nothing");

    QSignalSpy codes(ribbon.m_clientsInfoPage, &TabPageClientsInfoEdit::signalType);
    // Unlike a button click, popup does not wait in the menu's own loop, so the test can click an
    // entry afterwards.
    menu->popup(menuButton->mapToGlobal(QPoint(0, menuButton->height())));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Clicking the centre of the entry's area triggers it as a user would.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QCOMPARE(codes.count(), 1);
    QCOMPARE(codes.first().first().value<MENU_SIGNAL_TYPE>(), MENU_SIGNAL_TYPE(code));
    // Triggering an entry closes the menu after the page has emitted exactly one code.
    QVERIFY(!menu->isVisible());
}

QTEST_MAIN(TestRibbonButtons)
#include "tst_ribbonbuttons.moc"
