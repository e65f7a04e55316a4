/*
 * Drives PickupTicketWidget against a fresh ManagementFixture in each slot. The fixture holds
 * folder rows in FolderOrder, templates, and per-template Batch_ and Query_ tables named after the
 * id that idOf returns. Each slot seeds the database and builds the picker, which loads tabs and
 * ticket buttons from it. It then calls one picker or facade operation and compares database rows,
 * tab texts and button names. Several slots add SQLite triggers that RAISE(ABORT), making one kind
 * of statement fail to show that nothing else changes; PromptAnswerer answers the prompts in the
 * order they appear.
 */
#include "FolderOrderFacade.h"
#include "FolderTabBar.h"
#include "FolderTabWidget.h"
#include "HistoryRecord.h"
#include "ManagementFixture.h"
#include "MessageBoxes.h"
#include "PickupTicketWidget.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "Ticket.h"
#include "TicketFolder.h"

#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <memory>

class TestPickupTicketWidget : public QObject
{
    Q_OBJECT

private slots:
    void loadsFoldersAndTickets();
    void folderTilesAreBuiltWhenFirstShown();
    void renameSurvivesARestart();
    void failedTemplateUpdateChangesNothing();
    void deleteFolderRenumbers();
    void renameOfAnEmptyPositionChangesNothing();
    void renameAfterFailedReorder();
    void failedFolderRewriteKeepsTheTemplates();
    void failedFolderRowAddsNoTab();
    void copyIntoItsOwnFolder();
    void cutPasteKeepsTheRows();
    void newTicketIsSelectedLater();
    void deleteTicketRemovesButtonAndHistory();
    void oneSelectionOverHistoryAndFolders();

private:
    // Tab names in index order, read through folderNameAt.
    static QStringList tabTexts(PickupTicketWidget &picker);
    static QStringList buttonNames(TicketFolder *folder);
};

QStringList TestPickupTicketWidget::tabTexts(PickupTicketWidget &picker)
{
    QStringList texts;
    for (int i = 0; i < picker.folderTabWidget()->count(); ++i)
        texts << picker.folderTabWidget()->folderNameAt(i);
    return texts;
}

// A null folder gives an empty list, so a missing page compares as no buttons instead of being
// dereferenced.
QStringList TestPickupTicketWidget::buttonNames(TicketFolder *folder)
{
    QStringList names;
    if (folder) {
        for (Ticket *ticket : folder->tickets())
            names << ticket->ticketName();
    }
    return names;
}

void TestPickupTicketWidget::loadsFoldersAndTickets()
{
    ManagementFixture db;
    // The rows are inserted out of order; the tabs must follow OrderOfFolder, giving A then B.
    QVERIFY(db.addFolderRow("B", 1) && db.addFolderRow("A", 0));
    QPixmap picture(400, 100);
    picture.fill(Qt::red);
    QVERIFY(db.addTicket("A", "a1", picture) && db.addTicket("B", "b1"));
    PickupTicketWidget picker;
    QCOMPARE(tabTexts(picker), QStringList({"A", "B"}));
    QCOMPARE(buttonNames(picker.folderTabWidget()->folderAt(0)), QStringList({"a1"}));
    // A 400x100 picture comes back as a thumbnail 304 wide, so loading resizes the stored image.
    QCOMPARE(picker.folderTabWidget()->folderAt(0)->findTicket("a1")->thumbnail().width(), 304);
    QVERIFY(picker.folderExists("B"));
    QVERIFY(!picker.folderExists("C"));
    QVERIFY(picker.ticketExists("b1"));
}

// Only the folder shown builds its tiles at start; another builds them, once,
// in the templates' order and with their thumbnails, when first shown.
void TestPickupTicketWidget::folderTilesAreBuiltWhenFirstShown()
{
    ManagementFixture db;
    QVERIFY(db.addFolderRow("A", 0) && db.addFolderRow("B", 1));
    // The three B templates are inserted as b2, b1, b3, each with its own colour. This lets the
    // later build be checked for insertion order and for giving each button its own picture.
    const QList<QPair<QString, QColor>> later = {
        {"b2", Qt::red}, {"b1", Qt::green}, {"b3", Qt::blue}};
    QVERIFY(db.addTicket("A", "a1"));
    for (const auto &ticket : later) {
        QPixmap picture(400, 100);
        picture.fill(ticket.second);
        QVERIFY(db.addTicket("B", ticket.first, picture));
    }
    PickupTicketWidget picker;
    picker.resize(1400, 900);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    TicketFolder *shown = picker.folderTabWidget()->folderAt(0);
    TicketFolder *other = picker.folderTabWidget()->folderAt(1);
    // At start only the current tab's folder has Ticket children; the other folder has none until
    // it is shown.
    QVERIFY(shown->ticketsLoaded());
    QCOMPARE(shown->findChildren<Ticket *>().size(), 1);
    QVERIFY(!other->ticketsLoaded());
    QVERIFY(other->findChildren<Ticket *>().isEmpty());

    // Visits tab 1 twice. The count of three afterwards shows that the second visit did not add
    // buttons again.
    for (int pass = 0; pass < 2; ++pass) {
        picker.folderTabWidget()->setCurrentIndex(1);
        QTRY_VERIFY(other->findTicket("b3") && other->findTicket("b3")->isVisible());
        picker.folderTabWidget()->setCurrentIndex(0);
    }
    QCOMPARE(other->findChildren<Ticket *>().size(), 3);
    QCOMPARE(buttonNames(other), QStringList({"b2", "b1", "b3"}));
    for (const auto &ticket : later) {
        const QImage thumbnail = other->findTicket(ticket.first)->thumbnail().toImage();
        QCOMPARE(thumbnail.pixelColor(thumbnail.rect().center()), ticket.second);
        QCOMPARE(other->findTicket(ticket.first)->folderName(), QString("B"));
    }
}

// Positions left by an older database start at 1; renaming by tab index must
// still rename the folder's own row.
void TestPickupTicketWidget::renameSurvivesARestart()
{
    ManagementFixture db;
    // Positions 1 and 2 are read back as 0 and 1 once the picker exists, so constructing it
    // renumbers the rows.
    QVERIFY(db.addFolderRow("A", 1) && db.addFolderRow("B", 2));
    QVERIFY(db.addTicket("A", "a1") && db.addTicket("B", "b1"));
    {
        PickupTicketWidget picker;
        QCOMPARE(db.folderRows(), QStringList({"0|A", "1|B"}));
        // Tab index 1 is B, whose row is now at position 1. Renaming must update that row, its
        // templates and the existing button's folder name.
        QVERIFY(picker.renameFolder(1, "C"));
        QCOMPARE(tabTexts(picker), QStringList({"A", "C"}));
        QCOMPARE(picker.folderTabWidget()->folderAt(1)->tickets().at(0)->folderName(),
                 QString("C"));
    }
    // The first picker is gone; a new one reloads from the database, so the new name and the
    // templates' folder have both been stored.
    PickupTicketWidget restarted;
    QCOMPARE(tabTexts(restarted), QStringList({"A", "C"}));
    QCOMPARE(buttonNames(restarted.folderTabWidget()->folderAt(0)), QStringList({"a1"}));
    QCOMPARE(buttonNames(restarted.folderTabWidget()->folderAt(1)), QStringList({"b1"}));
}

void TestPickupTicketWidget::failedTemplateUpdateChangesNothing()
{
    ManagementFixture db;
    QVERIFY(db.addFolderRow("A", 0) && db.addTicket("A", "a1"));
    // The trigger aborts any update of TicketsTemplate. The rename must fail and leave the folder
    // row, the template's folder and the button's folder name unchanged.
    QVERIFY(db.exec("CREATE TRIGGER refuse BEFORE UPDATE ON TicketsTemplate BEGIN "
                    "SELECT RAISE(ABORT, 'refused'); END"));
    PickupTicketWidget picker;
    QVERIFY(!picker.renameFolder(0, "C"));
    QCOMPARE(db.folderRows(), QStringList({"0|A"}));
    QCOMPARE(db.ticketsOf("A"), QStringList({"a1"}));
    QCOMPARE(tabTexts(picker), QStringList({"A"}));
    QCOMPARE(picker.folderTabWidget()->folderAt(0)->tickets().at(0)->folderName(), QString("A"));
}

void TestPickupTicketWidget::deleteFolderRenumbers()
{
    ManagementFixture db;
    QVERIFY(db.addFolderRow("A", 0) && db.addFolderRow("B", 1) && db.addFolderRow("C", 2));
    QVERIFY(db.addTicket("B", "b1") && db.addTicket("C", "c1"));
    // Read before the delete, because the Batch_ table is named after this id and must be gone
    // afterwards.
    const QString id = db.idOf("b1");
    PickupTicketWidget picker;
    QVERIFY(picker.deleteFolder(1));
    // Deleting position 1 removes B and its templates, and moves C from position 2 to 1.
    QCOMPARE(db.folderRows(), QStringList({"0|A", "1|C"}));
    QVERIFY(db.ticketsOf("B").isEmpty());
    QCOMPARE(db.ticketsOf("C"), QStringList({"c1"}));
    QVERIFY(!db.columnNamesOf("Batch_" + id).size());
    QCOMPARE(tabTexts(picker), QStringList({"A", "C"}));
}

// Without a row at the position the templates would move to a folder that
// no row names, and vanish at the next start.
void TestPickupTicketWidget::renameOfAnEmptyPositionChangesNothing()
{
    ManagementFixture db;
    QVERIFY(db.addFolderRow("A", 1) && db.addTicket("A", "a1"));
    // No picker is built here, so A stays at position 1 and position 0 has no row. The row carries
    // the position and the new name, and A is passed as the old name.
    FolderOrder row;
    row.setOrderOfFolder(0);
    row.setFolderName("C");
    std::unique_ptr<FolderOrderFacade> facade(createFolderOrderFacade());
    QVERIFY(!facade->renameFolderWithTemplates(row, "A"));
    QCOMPARE(db.ticketsOf("A"), QStringList({"a1"}));
    QCOMPARE(db.folderRows(), QStringList({"1|A"}));
}

// A drag whose order cannot be stored puts the tabs back in the stored
// order, so a rename afterwards renames the tab's own row together with its
// templates. A position that holds another folder's row renames nothing.
void TestPickupTicketWidget::renameAfterFailedReorder()
{
    ManagementFixture db;
    QVERIFY(db.addFolderRow("A", 0) && db.addFolderRow("B", 1) && db.addFolderRow("C", 2));
    QVERIFY(db.addTicket("A", "a1") && db.addTicket("B", "b1") && db.addTicket("C", "c1"));
    PickupTicketWidget picker;
    picker.show();
    // Created after the picker is built, so only later updates of OrderOfFolder, such as storing
    // the dragged order, are refused.
    QVERIFY(db.exec("CREATE TRIGGER refuse BEFORE UPDATE OF OrderOfFolder ON FolderOrder BEGIN "
                    "SELECT RAISE(ABORT, 'refused'); END"));
    FolderTabBar *bar = picker.folderTabWidget()->folderTabBar();
    bar->moveTab(2, 0);
    // The move changes the tabs at once; the release then tries to store C, A, B.
    QCOMPARE(tabTexts(picker), QStringList({"C", "A", "B"}));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    // The refused write puts the tabs back to A, B, C to match the rows, so index 0 again holds
    // a1.
    QTRY_COMPARE(tabTexts(picker), QStringList({"A", "B", "C"}));
    QCOMPARE(buttonNames(picker.folderTabWidget()->folderAt(0)), QStringList({"a1"}));

    // With the tabs restored, index 0 is A's own row, so only A's row and a1 move to D.
    QVERIFY(picker.renameFolder(0, "D"));
    QCOMPARE(db.folderRows(), QStringList({"0|D", "1|B", "2|C"}));
    QCOMPARE(db.ticketsOf("D"), QStringList({"a1"}));
    QCOMPARE(db.ticketsOf("B"), QStringList({"b1"}));
    QCOMPARE(db.ticketsOf("C"), QStringList({"c1"}));
    QVERIFY(db.ticketsOf("A").isEmpty());

    // Position 1 holds B, not C, so renaming C to E through that position must change nothing.
    FolderOrder row;
    row.setOrderOfFolder(1);
    row.setFolderName("E");
    std::unique_ptr<FolderOrderFacade> facade(createFolderOrderFacade());
    QVERIFY(!facade->renameFolderWithTemplates(row, "C"));
    QCOMPARE(db.folderRows(), QStringList({"0|D", "1|B", "2|C"}));
    QCOMPARE(db.ticketsOf("C"), QStringList({"c1"}));
    QVERIFY(db.ticketsOf("E").isEmpty());
}

void TestPickupTicketWidget::failedFolderRewriteKeepsTheTemplates()
{
    ManagementFixture db;
    QVERIFY(db.addFolderRow("A", 0) && db.addFolderRow("B", 1) && db.addTicket("A", "a1"));
    // Refusing inserts into FolderOrder makes the delete fail. A's templates, both rows and both
    // tabs must then stay as they were.
    QVERIFY(db.exec("CREATE TRIGGER refuse BEFORE INSERT ON FolderOrder BEGIN "
                    "SELECT RAISE(ABORT, 'refused'); END"));
    PickupTicketWidget picker;
    QVERIFY(!picker.deleteFolder(0));
    QCOMPARE(db.ticketsOf("A"), QStringList({"a1"}));
    QCOMPARE(db.folderRows(), QStringList({"0|A", "1|B"}));
    QCOMPARE(tabTexts(picker), QStringList({"A", "B"}));
}

void TestPickupTicketWidget::failedFolderRowAddsNoTab()
{
    ManagementFixture db;
    QVERIFY(db.exec("CREATE TRIGGER refuse BEFORE INSERT ON FolderOrder BEGIN "
                    "SELECT RAISE(ABORT, 'refused'); END"));
    PickupTicketWidget picker;
    // With inserts refused, no tab may be added. After the trigger is dropped, the next two adds
    // take positions 0 and 1, and the last one added becomes current.
    QVERIFY(!picker.addFolder("A"));
    QCOMPARE(picker.folderTabWidget()->count(), 0);
    QVERIFY(db.exec("DROP TRIGGER refuse"));
    QVERIFY(picker.addFolder("A") && picker.addFolder("B"));
    QCOMPARE(db.folderRows(), QStringList({"0|A", "1|B"}));
    QCOMPARE(picker.folderTabWidget()->currentFolderName(), QString("B"));
}

void TestPickupTicketWidget::copyIntoItsOwnFolder()
{
    ManagementFixture db;
    QVERIFY(db.addFolderRow("A", 0) && db.addTicket("A", "a1"));
    PickupTicketWidget picker;
    // The clipboard holds a copy (first field false) of a1 from A, which is also the current
    // folder, so the paste needs a different name.
    picker.setClipboardTicket({false, "A", "a1", QPixmap()});
    PromptAnswerer answers;
    // Answers pair with prompts in order. The name box gets a1, and the "already exists" notice
    // gets true. The next name box gets "a 2", and the "Failed to paste ticket !" warning gets
    // true. The last name box gets a2, which is pasted.
    answers.enqueue(QString("a1"));
    answers.enqueue(true);
    answers.enqueue(QString("a 2"));
    answers.enqueue(true);
    answers.enqueue(QString("a2"));
    picker.pasteCopiedTicket();

    const QList<PromptRequest> requests = answers.requests();
    QCOMPARE(requests.size(), 5);
    QCOMPARE(requests.at(0).kind, PromptRequest::InputBox);
    QCOMPARE(requests.at(0).initialText, QString("a1"));
    QCOMPARE(requests.at(1).headline, QString("a1 already exists."));
    QCOMPARE(requests.at(2).kind, PromptRequest::InputBox);
    QCOMPARE(requests.at(3).headline, QString("Failed to paste ticket !"));
    QCOMPARE(requests.at(3).icon, int(Warning));
    QCOMPARE(db.ticketsOf("A"), QStringList({"a1", "a2"}));
    QCOMPARE(buttonNames(picker.folderTabWidget()->folderAt(0)), QStringList({"a1", "a2"}));
    // A copy paste leaves the clipboard naming a1.
    QCOMPARE(picker.clipboardTicket().ticketName, QString("a1"));
}

void TestPickupTicketWidget::cutPasteKeepsTheRows()
{
    ManagementFixture db;
    QVERIFY(db.addFolderRow("A", 0) && db.addFolderRow("B", 1));
    QVERIFY(db.addTicket("A", "a1"));
    const QString id = db.idOf("a1");
    // One row in each of Batch_ and Query_ plus a TicketsDetail row let the test check that a cut
    // moves the template with the same id and keeps all three rows.
    QVERIFY(db.exec(QString("INSERT INTO Batch_%1 DEFAULT VALUES").arg(id)));
    QVERIFY(db.exec(QString("INSERT INTO Query_%1 DEFAULT VALUES").arg(id)));
    QVERIFY(db.exec("INSERT INTO TicketsDetail (ticketName, widgetName) VALUES ('a1', 'w')"));
    PickupTicketWidget picker;
    // Tab 1 is current, so the cut ticket is pasted into B and its button leaves A.
    picker.folderTabWidget()->setCurrentIndex(1);
    picker.setClipboardTicket({true, "A", "a1", QPixmap()});
    picker.pasteCutTicket();
    QCOMPARE(db.ticketsOf("B"), QStringList({"a1"}));
    QCOMPARE(db.idOf("a1"), id);
    QCOMPARE(db.rowsOf("Batch_" + id).size(), 1);
    QCOMPARE(db.rowsOf("Query_" + id).size(), 1);
    QCOMPARE(db.rows("SELECT widgetName FROM TicketsDetail WHERE ticketName = 'a1'"),
             QStringList({"w"}));
    QVERIFY(buttonNames(picker.folderTabWidget()->folderAt(0)).isEmpty());
    QCOMPARE(buttonNames(picker.folderTabWidget()->folderAt(1)), QStringList({"a1"}));
}

void TestPickupTicketWidget::newTicketIsSelectedLater()
{
    ManagementFixture db;
    QVERIFY(db.addFolderRow("A", 0) && db.addFolderRow("B", 1));
    // Nine templates come before the new one in B, which gives the viewport check at the end
    // something to prove in a 1200x600 window.
    for (int i = 0; i < 9; ++i)
        QVERIFY(db.addTicket("B", QString("b%1").arg(i)));
    PickupTicketWidget picker;
    picker.resize(1200, 600);
    picker.show();
    picker.folderTabWidget()->setCurrentIndex(1);
    TicketProperty property;
    property.ticketName = "New";
    property.folderName = "B";
    property.ticketWidth = 100;
    property.ticketHeight = 50;
    QVERIFY(picker.createTicket(property));
    Ticket *button = picker.folderTabWidget()->folderAt(1)->findTicket("New");
    QVERIFY(button);
    // The button exists right after createTicket but is checked only later, hence a plain check
    // followed by QTRY_VERIFY.
    QVERIFY(!button->isChecked());
    QTRY_VERIFY(button->isChecked());
    QCOMPARE(picker.currentTicket(), button);
    QCOMPARE(db.ticketsOf("B").size(), 10);
    // Maps the button's rectangle into viewport coordinates; intersecting the viewport rect means
    // at least part of it is in view.
    const QRect shown(button->mapTo(picker.scrollArea()->viewport(), QPoint()), button->size());
    QVERIFY(picker.scrollArea()->viewport()->rect().intersects(shown));
}

void TestPickupTicketWidget::deleteTicketRemovesButtonAndHistory()
{
    ManagementFixture db;
    QVERIFY(db.addFolderRow("A", 0) && db.addTicket("A", "a1") && db.addTicket("A", "a2"));
    PickupTicketWidget picker;
    // The record exists first, so deleting the template must also remove it from the history.
    picker.historyRecord()->addRecord("A", "a1");
    QVERIFY(picker.deleteTicket("a1"));
    QCOMPARE(db.ticketsOf("A"), QStringList({"a2"}));
    QCOMPARE(buttonNames(picker.folderTabWidget()->folderAt(0)), QStringList({"a2"}));
    QVERIFY(picker.historyRecord()->entries().isEmpty());
}

void TestPickupTicketWidget::oneSelectionOverHistoryAndFolders()
{
    ManagementFixture db;
    QVERIFY(db.addFolderRow("A", 0) && db.addTicket("A", "a1"));
    PickupTicketWidget picker;
    picker.historyRecord()->addRecord("A", "a1");
    Ticket *folderButton = picker.folderTabWidget()->folderAt(0)->findTicket("a1");
    // Both buttons stand for a1. Selection is shared, so clicking one unchecks the other, and
    // currentTicket follows the last click.
    Ticket *historyButton = picker.historyRecord()->tickets().at(0);
    folderButton->click();
    QCOMPARE(picker.currentTicketName(), QString("a1"));
    QCOMPARE(picker.currentTicket(), folderButton);
    historyButton->click();
    QVERIFY(!folderButton->isChecked());
    QCOMPARE(picker.currentTicket(), historyButton);
    folderButton->click();
    QVERIFY(!historyButton->isChecked());
    QCOMPARE(picker.currentTicket(), folderButton);
}

QTEST_MAIN(TestPickupTicketWidget)
#include "tst_pickupticketwidget.moc"
