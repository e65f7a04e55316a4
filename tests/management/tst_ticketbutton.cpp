/*
 * Exercises Ticket, a checkable button that shows a thumbnail and reports actions through
 * ticketSignal with a folder, a ticket name and a Ticket_Context_Option. The tests cover how
 * setThumbnail scales a picture into the label, which context menu entries each kind of ticket
 * offers, and which option each entry gives. They also check how the selection mask's design and
 * print buttons appear with hover and checked state. The last test puts two tickets in one
 * QButtonGroup, exclusive by default, to check that a click on the mask of the unchecked ticket
 * moves the selection to it.
 */
#include "SelectionMask.h"
#include "Ticket.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <memory>

class TestTicketButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void setThumbnail_data();
    void setThumbnail();
    void menuEntriesGiveTheirOption_data();
    void menuEntriesGiveTheirOption();
    void historyMenuOffersOpeningOnly();
    void doubleClickAndPrintOpen();
    void maskFollowsSelection();
    void oneClickOnMaskOpens_data();
    void oneClickOnMaskOpens();
};

void TestTicketButton::initTestCase()
{
    // Registered so that QSignalSpy can record the enum argument of ticketSignal and
    // value<Ticket_Context_Option>() can read it back.
    qRegisterMetaType<Ticket_Context_Option>();
}

void TestTicketButton::setThumbnail_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("labelHeight");
    QTest::addColumn<QSize>("shown");
    // The label's own proportion is not wider than the label: scaled by height.
    QTest::newRow("ratio 310/162") << QSize(620, 324) << 162 << QSize(299, 156);
    // A picture wider than the label's proportion is scaled to width 304, so 400x100 becomes
    // 304x76.
    QTest::newRow("wide") << QSize(400, 100) << 162 << QSize(304, 76);
    // At ratio 0.97 the label grows to 290 high and the picture is scaled to width 304 (100 × 304
    // / 97 gives 314), while at 0.98 the label keeps 162 and the picture is scaled to height 156.
    QTest::newRow("ratio 0.97") << QSize(97, 100) << 290 << QSize(304, 314);
    QTest::newRow("ratio 0.98") << QSize(98, 100) << 162 << QSize(153, 156);
    // A null pixmap leaves the 400x100 picture from the constructor in place, still shown at
    // 304x76.
    QTest::newRow("null keeps the picture") << QSize() << 162 << QSize(304, 76);
}

void TestTicketButton::setThumbnail()
{
    QFETCH(QSize, picture);
    QFETCH(int, labelHeight);
    QFETCH(QSize, shown);
    // The constructor gets a real picture so that the null row has something to keep.
    QPixmap before(400, 100);
    before.fill(Qt::red);
    Ticket ticket("T", "F", before, 0);
    QPixmap pixmap;
    if (picture.isValid()) {
        pixmap = QPixmap(picture);
        pixmap.fill(Qt::blue);
    }
    ticket.setThumbnail(pixmap);
    QCOMPARE(ticket.thumbnailLabel()->height(), labelHeight);
    QCOMPARE(ticket.thumbnail().size(), shown);
}

void TestTicketButton::menuEntriesGiveTheirOption_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("option");
    QTest::newRow("Batch Print") << "Batch Print" << 1;
    QTest::newRow("Design") << "Design" << 2;
    QTest::newRow("Query") << "Query" << 3;
    QTest::newRow("Copy") << "Copy" << 4;
    QTest::newRow("Cut") << "Cut" << 5;
    QTest::newRow("Rename") << "Rename" << 6;
    QTest::newRow("Delete") << "Delete" << 7;
}

void TestTicketButton::menuEntriesGiveTheirOption()
{
    QFETCH(QString, entry);
    QFETCH(int, option);
    Ticket ticket("Receipt", "Bank", QPixmap(), 0);
    QSignalSpy spy(&ticket, &Ticket::ticketSignal);
    // The test takes the menu returned by createContextMenu and deletes it when the row ends.
    std::unique_ptr<QMenu> menu(ticket.createContextMenu());
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions()) {
        // Entries are matched by exact text; if two shared a text, the last one would be chosen.
        if (action->text() == entry)
            chosen = action;
    }
    QVERIFY(chosen);
    chosen->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QString("Bank"));
    QCOMPARE(spy.at(0).at(1).toString(), QString("Receipt"));
    // Each entry gives the option number of its row; the signal carries the folder first, then the
    // ticket name.
    QCOMPARE(int(spy.at(0).at(2).value<Ticket_Context_Option>()), option);
}

void TestTicketButton::historyMenuOffersOpeningOnly()
{
    // With 1 as the last constructor argument, the menu holds only these three entries, in this
    // order, and none of the editing ones.
    Ticket ticket("Receipt", "Bank", QPixmap(), 1);
    std::unique_ptr<QMenu> menu(ticket.createContextMenu());
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    QCOMPARE(texts, QStringList({"Design", "Batch Print", "Query"}));
}

void TestTicketButton::doubleClickAndPrintOpen()
{
    Ticket ticket("Receipt", "Bank", QPixmap(), 0);
    ticket.show();
    QSignalSpy spy(&ticket, &Ticket::ticketSignal);
    // A double-click emits option 0; the print button of the mask gives the same option and the
    // design button gives 2.
    QTest::mouseDClick(&ticket, Qt::LeftButton);
    // Checking the ticket first shows the mask with its print button.
    ticket.setChecked(true);
    QTest::mouseClick(ticket.selectionMask()->printButton(), Qt::LeftButton);
    QTest::mouseClick(ticket.selectionMask()->designButton(), Qt::LeftButton);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(int(spy.at(0).at(2).value<Ticket_Context_Option>()), 0);
    QCOMPARE(int(spy.at(1).at(2).value<Ticket_Context_Option>()), 0);
    QCOMPARE(int(spy.at(2).at(2).value<Ticket_Context_Option>()), 2);
}

void TestTicketButton::maskFollowsSelection()
{
    Ticket ticket("Receipt", "Bank", QPixmap(), 0);
    ticket.show();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&ticket, &enter);
    // Hover alone shows the mask and its design button on an unchecked ticket.
    QVERIFY(ticket.selectionMask()->isVisible());
    QVERIFY(ticket.selectionMask()->designButton()->isVisible());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&ticket, &leave);
    QVERIFY(!ticket.selectionMask()->isVisible());
    ticket.setChecked(true);
    QVERIFY(ticket.selectionMask()->printButton()->isVisible());
    // A checked ticket keeps its mask after the pointer leaves; unchecking then hides it.
    QCoreApplication::sendEvent(&ticket, &leave);
    QVERIFY(ticket.selectionMask()->printButton()->isVisible());
    ticket.setChecked(false);
    QVERIFY(!ticket.selectionMask()->isVisible());
}

void TestTicketButton::oneClickOnMaskOpens_data()
{
    QTest::addColumn<bool>("design");
    QTest::addColumn<int>("option");
    QTest::newRow("Design") << true << int(DesignTicket);
    QTest::newRow("Print") << false << int(OpenTicket);
}

// Hovering a ticket that is not the selected one shows the mask's buttons,
// and one click on one of them selects the ticket and opens it.
void TestTicketButton::oneClickOnMaskOpens()
{
    QFETCH(bool, design);
    QFETCH(int, option);
    QWidget page;
    QButtonGroup group;
    Ticket selected("Receipt", "Bank", QPixmap(), 0, &page);
    Ticket other("Cheque", "Bank", QPixmap(), 0, &page);
    // The tickets are placed side by side so they do not overlap under the mouse.
    other.move(selected.width(), 0);
    group.addButton(&selected);
    group.addButton(&other);
    page.show();
    // Waiting for exposure lets the simulated mouse events reach widgets that are really shown.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    selected.click();
    QSignalSpy clicked(&other, &Ticket::clicked);
    QSignalSpy spy(&other, &Ticket::ticketSignal);

    QTest::mouseMove(&other);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&other, &enter);
    SelectionMask *mask = other.selectionMask();
    QToolButton *button = design ? mask->designButton() : mask->printButton();
    // QTRY_VERIFY polls while running the event loop, so the button may appear after the Enter
    // event has been handled.
    QTRY_VERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toString(), QString("Cheque"));
    QCOMPARE(int(spy.at(0).at(2).value<Ticket_Context_Option>()), option);
    QVERIFY(other.isChecked());
    // The mask click selects the hovered ticket through one click, so the group unchecks the
    // ticket selected before and clicked fires exactly once.
    QVERIFY(!selected.isChecked());
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestTicketButton)
#include "tst_ticketbutton.moc"
