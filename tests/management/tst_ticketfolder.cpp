/*
 * Checks how a folder lays out its ticket buttons in a grid, how a search narrows that grid and
 * brings up a result header, and what its context menu offers. The helpers read state straight
 * from the folder's grid layout. A ticket counts as shown only while it sits in the grid, which is
 * how the search tests tell matches apart from hidden tickets.
 */
#include "SearchTicketResultTopTip.h"
#include "Ticket.h"
#include "TicketFolder.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

class TestTicketFolder : public QObject
{
    Q_OBJECT

private slots:
    void seventhButtonStartsThirdRow();
    void removingReplacesTheRest();
    void searchShowsMatches();
    void backAfterNothingFoundShowsAll();
    void removingAHiddenButtonKeepsTheMatches();
    void pasteEntryFollowsTheFlag();
};

namespace {

// Returns the grid cell of a widget as 'row,column', or 'none' when the widget is not in the grid.
QString cellOf(TicketFolder &folder, QWidget *widget)
{
    const int index = folder.grid()->indexOf(widget);
    if (index < 0)
        return QStringLiteral("none");
    int row, column, rowSpan, columnSpan;
    folder.grid()->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return QStringLiteral("%1,%2").arg(row).arg(column);
}

// Lists ticket names in grid order, skipping any item whose widget is not a Ticket.
QStringList shownNames(TicketFolder &folder)
{
    QStringList names;
    for (int i = 0; i < folder.grid()->count(); ++i) {
        if (auto *ticket = qobject_cast<Ticket *>(folder.grid()->itemAt(i)->widget()))
            names << ticket->ticketName();
    }
    return names;
}

// Finds the header's label by its text and returns nullptr when no label reads so.
QLabel *notFoundText(SearchTicketResultTopTip *tip)
{
    for (QLabel *label : tip->findChildren<QLabel *>()) {
        if (label->text() == QStringLiteral("Not Found!"))
            return label;
    }
    return nullptr;
}

} // namespace

void TestTicketFolder::seventhButtonStartsThirdRow()
{
    TicketFolder folder("F");
    Ticket *last = nullptr;
    // Three buttons fill a row: T0 to T2 take row 0 and T3 to T5 take row 1, so the seventh, T6,
    // opens row 2 at column 0.
    for (int i = 0; i < 7; ++i)
        last = folder.addTicket(QString("T%1").arg(i), QPixmap());
    QCOMPARE(cellOf(folder, folder.findTicket("T2")), QString("0,2"));
    QCOMPARE(cellOf(folder, folder.findTicket("T3")), QString("1,0"));
    QCOMPARE(cellOf(folder, last), QString("2,0"));
    QCOMPARE(last->folderName(), QString("F"));
}

void TestTicketFolder::removingReplacesTheRest()
{
    TicketFolder folder("F");
    for (const QString name : {"A", "B", "C", "D", "E"})
        folder.addTicket(name, QPixmap());
    QPointer<Ticket> removed = folder.findTicket("B");
    // Every ticket after B moves back one cell, so E goes from 1,1 to 1,0.
    folder.removeTicket("B");
    QCOMPARE(cellOf(folder, folder.findTicket("A")), QString("0,0"));
    QCOMPARE(cellOf(folder, folder.findTicket("C")), QString("0,1"));
    QCOMPARE(cellOf(folder, folder.findTicket("D")), QString("0,2"));
    QCOMPARE(cellOf(folder, folder.findTicket("E")), QString("1,0"));
    QVERIFY(!folder.containsTicket("B"));
    // The removed button is deleted only after events run, so the check polls.
    QTRY_VERIFY(removed.isNull());
}

void TestTicketFolder::searchShowsMatches()
{
    TicketFolder folder("F");
    for (const QString name : {"ABCD", "xabcx", "bcd"})
        folder.addTicket(name, QPixmap());
    folder.show();
    // Matching ignores case and finds the text anywhere in the name, so 'abc' takes ABCD and xabcx
    // but not bcd.
    folder.searchTickets("abc");
    QCOMPARE(shownNames(folder), QStringList({"ABCD", "xabcx"}));
    QVERIFY(!folder.findTicket("bcd")->isVisible());
    QVERIFY(folder.searchResultTip());
    QVERIFY(folder.searchResultTip()->isVisible());
    QVERIFY(!notFoundText(folder.searchResultTip())->isVisible());

    SearchTicketResultTopTip *tip = folder.searchResultTip();
    folder.searchTickets("bcd");
    // A second search reuses the same header instead of making another.
    QCOMPARE(folder.searchResultTip(), tip);
    QCOMPARE(shownNames(folder), QStringList({"ABCD", "bcd"}));
    // An empty search leaves the last matches in place.
    folder.searchTickets("");
    QCOMPARE(shownNames(folder), QStringList({"ABCD", "bcd"}));
}

// Back deletes the header it belongs to while its own click is delivered.
void TestTicketFolder::backAfterNothingFoundShowsAll()
{
    TicketFolder folder("F");
    for (const QString name : {"ABCD", "xabcx", "bcd"})
        folder.addTicket(name, QPixmap());
    folder.show();
    // Selecting a ticket first lets the test see Back clear the current ticket.
    folder.clickTicket("bcd");
    folder.searchTickets("zzz");
    QVERIFY(shownNames(folder).isEmpty());
    QPointer<SearchTicketResultTopTip> tip = folder.searchResultTip();
    QVERIFY(notFoundText(tip)->isVisible());
    // Back ends the search, restores all tickets in their order and clears the selection.
    QTest::mouseClick(tip->backButton(), Qt::LeftButton);
    QCOMPARE(shownNames(folder), QStringList({"ABCD", "xabcx", "bcd"}));
    QVERIFY(!folder.currentTicket());
    QVERIFY(!folder.isSearchView());
    // The header goes away only once events run.
    QTRY_VERIFY(tip.isNull());
    for (Ticket *ticket : folder.tickets())
        QVERIFY(ticket->isVisible());
}

void TestTicketFolder::removingAHiddenButtonKeepsTheMatches()
{
    TicketFolder folder("F");
    for (const QString name : {"ABCD", "xabcx", "bcd"})
        folder.addTicket(name, QPixmap());
    folder.searchTickets("abc");
    // bcd, which the search has hidden, is removed for good, so ending the search does not bring
    // it back.
    folder.removeTicket("bcd");
    QCOMPARE(shownNames(folder), QStringList({"ABCD", "xabcx"}));
    folder.endSearch();
    QCOMPARE(shownNames(folder), QStringList({"ABCD", "xabcx"}));
}

void TestTicketFolder::pasteEntryFollowsTheFlag()
{
    TicketFolder folder("F");
    QSignalSpy spy(&folder, &TicketFolder::pasteTicket);
    // The caller owns the returned menu, and its single Paste entry starts disabled.
    std::unique_ptr<QMenu> menu(folder.createContextMenu());
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().at(0)->text(), QString("Paste"));
    QVERIFY(!menu->actions().at(0)->isEnabled());
    folder.setPasteEnabled(true);
    // The flag is read when a menu is built, so a new menu is needed to see the change.
    menu.reset(folder.createContextMenu());
    QVERIFY(menu->actions().at(0)->isEnabled());
    menu->actions().at(0)->trigger();
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestTicketFolder)
#include "tst_ticketfolder.moc"
