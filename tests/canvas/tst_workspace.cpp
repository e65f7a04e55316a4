/*
 * Exercises WorkSpace against a data store seeded by WorkSpaceFixture: each test adds a slip of
 * TicketsDetail rows, opens it in design mode (open(0)) or filling mode (open(1, false)) or
 * constructs a WorkSpace directly, drives its ControlManage, and then checks the canvas objects
 * and what save() wrote. Design edits go through the manager's undo stack, and isSaved() is
 * checked around save() to show when the design counts as changed. Stored names come from
 * storedNames(), data columns from columnNamesOf() and raw rows from rows() or rowsOf(), so the
 * tests check the database and not only the workspace.
 */
#include "ControlFactory.h"
#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "GeometeryCommand.h"
#include "GraphicsScene.h"
#include "WorkSpaceFixture.h"

#include <QMenu>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

class TestWorkSpace : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheSceneToTheWidget_data();
    void fitsTheSceneToTheWidget();
    void loadsInStackingOrderAndLeavesUnknownKinds();
    void undoneDeleteAndPastedCutKeepRowsAndValues();
    void failedSaveKeepsTheEdits();
    void renameSavedTwice();
    void storedNameAgainstTheRuleIsRenamedInDesign_data();
    void storedNameAgainstTheRuleIsRenamedInDesign();
    void ctrlSAsksThePageToSave();
    void clearingEmptiesTheClipboard();
    void contextMenuFollowsSelectionAndClipboard();
    void storedRecordShowsItsValues();

private:
    // Two rows used by most tests: an edit named Amount at (20, 20) sized 40 x 10 mm and a label
    // named Payee 20 mm below it; the names double as data column names in the slip's tables.
    QList<TicketsDetail> amountSlip() const
    {
        return {WorkSpaceFixture::row("Amount", OBJ_EDIT, QRectF(20, 20, 40, 10)),
                WorkSpaceFixture::row("Payee", OBJ_LABEL, QRectF(20, 40, 40, 10))};
    }
};

namespace {

// Moves the object and records the move on the manager's undo stack, as a drag on the canvas
// would. The rectangle is changed before the command is built, and the old rectangle is handed to
// the command as the state to return to.
void moveBy(ControlManage *manage, ControlObjPrototype *obj, const QPointF &mm)
{
    const QRectF before = obj->phyRect();
    obj->setPhyRect(before.translated(mm));
    manage->pushUndoCommand(new GeometeryCommand(obj, before, manage));
}

} // namespace

// Each row gives the page in mm, the widget's width in pixels, and the expected scene size. A4 in
// 1500 pixels expects 5 pixels per mm (210 * 5 = 1050). A page wider than the widget expects a
// scale of 1, so the scene stays 600 x 100.
void TestWorkSpace::fitsTheSceneToTheWidget_data()
{
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<QSizeF>("sceneSize");
    QTest::newRow("A4 in 1500 pixels") << QSizeF(210, 297) << 1500 << QSizeF(1050, 1485);
    QTest::newRow("wider than the widget") << QSizeF(600, 100) << 500 << QSizeF(600, 100);
    // A page size of -1 x -1 gives an invalid expected size, so no sceneResized signal is expected
    // and the scene size is not compared.
    QTest::newRow("no page size") << QSizeF(-1, -1) << 1500 << QSizeF(); // not fitted
}

void TestWorkSpace::fitsTheSceneToTheWidget()
{
    QFETCH(QSizeF, page);
    QFETCH(int, frameWidth);
    QFETCH(QSizeF, sceneSize);
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    QVERIFY(
        fixture.addSlip({WorkSpaceFixture::row("Amount", OBJ_EDIT, QRectF(20, 20, 40, 10))}, page));
    WorkSpace ws("Bank", "Slip", true);
    QSignalSpy resized(&ws, &WorkSpace::sceneResized);
    ws.resize(frameWidth, 700);
    ws.setWorkMode(0);
    // sceneResized must fire exactly when a fitted size is expected, so an empty spy only passes
    // for the row without a page size.
    QCOMPARE(resized.isEmpty(), !sceneSize.isValid());
    if (sceneSize.isValid())
        QCOMPARE(ws.sceneSize(), sceneSize);
    ControlObjPrototype *amount = ws.controlManage()->objById("Amount");
    // phyRect stays in mm whatever the scene scale; only the scene geometry grows.
    QCOMPARE(amount->phyRect(), QRectF(20, 20, 40, 10));
    if (sceneSize.isValid())
        QCOMPARE(amount->sceneBoundingRect().width(), 40 * sceneSize.width() / page.width());
    QVERIFY(ws.isSaved());
}

void TestWorkSpace::loadsInStackingOrderAndLeavesUnknownKinds()
{
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    // The last argument is the stacking value. B and A share 1, Later has 2, and kind 13 is not a
    // known control kind.
    QVERIFY(fixture.addSlip({WorkSpaceFixture::row("B", OBJ_EDIT, QRectF(10, 10, 20, 5), 1),
                             WorkSpaceFixture::row("Later", OBJ_EDIT, QRectF(10, 20, 20, 5), 2),
                             WorkSpaceFixture::row("A", OBJ_EDIT, QRectF(10, 30, 20, 5), 1),
                             WorkSpaceFixture::row("Unknown", 13, QRectF(10, 40, 20, 5), 0)}));
    WorkSpace *ws = fixture.open(0);
    QStringList order;
    for (const ControlObjPrototype *obj : ws->controlManage()->objList())
        order << obj->controlObjID();
    // The expected order sorts by stacking value, and the tie between B and A comes out as A
    // before B, not in insertion order. The row of unknown kind is not loaded.
    QCOMPARE(order, (QStringList{"A", "B", "Later"}));
    QVERIFY(ws->isSaved());

    // A moves 5 mm right, from a left of 10 to 15, and a new edit is added through the undo stack;
    // both edits make the design unsaved.
    moveBy(ws->controlManage(), ws->controlManage()->objById("A"), QPointF(5, 0));
    ControlObjPrototype *created = ControlFactory::factory(OBJ_EDIT);
    created->setPhyRect(QRectF(100, 10, 20, 5));
    ws->controlManage()->addObjWithUndo(created);
    QVERIFY(!ws->isSaved());
    QVERIFY(ws->save());
    // The new edit is stored as Edit_0, and the row of unknown kind is still stored and keeps its
    // data column, so saving never drops rows it did not load.
    QCOMPARE(fixture.storedNames(), (QStringList{"A", "B", "Edit_0", "Later", "Unknown"}));
    QVERIFY(DataStoreFixture::columnNamesOf(fixture.batchTable()).contains("Unknown"));
    QCOMPARE(
        DataStoreFixture::rows("SELECT printMarginLeft FROM TicketsDetail WHERE widgetName = 'A'"),
        QStringList{"15"});
    QVERIFY(ws->isSaved());
    // A second save with nothing changed must still report success.
    QVERIFY(ws->save()); // nothing more to write
}

void TestWorkSpace::undoneDeleteAndPastedCutKeepRowsAndValues()
{
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    QVERIFY(fixture.addSlip(amountSlip()));
    // One data row with the same values goes into both the batch table and the query table, so the
    // test can see whether save rewrites either table.
    for (const QString &table : {fixture.batchTable(), fixture.queryTable()})
        QVERIFY(DataStoreFixture::exec(
            QStringLiteral("INSERT INTO \"%1\" (Amount, Payee) VALUES ('12.50', 'Wang')")
                .arg(table)));
    const QStringList batchBefore = DataStoreFixture::rowsOf(fixture.batchTable());
    WorkSpace *ws = fixture.open(0);
    ControlManage *manage = ws->controlManage();

    // Delete followed by undo, and cut followed by paste, each bring back the same objects. The
    // saves that follow must keep the stored names, leave the batch rows exactly as they were, and
    // keep the query row's values under the same columns.
    manage->onSelectAllRequested();
    manage->onDeleteRequested();
    manage->onUndoRequested();
    QVERIFY(ws->save());
    manage->onSelectAllRequested();
    manage->onCutRequested();
    manage->onPasteRequested();
    QVERIFY(ws->save());

    QCOMPARE(fixture.storedNames(), (QStringList{"Amount", "Payee"}));
    QCOMPARE(DataStoreFixture::rowsOf(fixture.batchTable()), batchBefore);
    QCOMPARE(DataStoreFixture::rowsOf(fixture.queryTable()), QStringList{"1|12.50|Wang"});
}

void TestWorkSpace::failedSaveKeepsTheEdits()
{
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    QVERIFY(fixture.addSlip(amountSlip()));
    WorkSpace *ws = fixture.open(0);
    ControlManage *manage = ws->controlManage();
    moveBy(manage, manage->objById("Amount"), QPointF(0, 7));
    ControlObjPrototype *created = ControlFactory::factory(OBJ_LABEL);
    created->setPhyRect(QRectF(100, 10, 20, 5));
    manage->addObjWithUndo(created);
    // The trigger aborts any insert into TicketsDetail, so saving the newly added label fails
    // partway.
    QVERIFY(DataStoreFixture::exec("CREATE TRIGGER refuse BEFORE INSERT ON TicketsDetail "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    // A failed save must roll back as a whole: the design stays unsaved, the new label gets no
    // original ID, no name is added, and Amount's 7 mm move is not written either (its top is
    // still 20).
    QVERIFY(!ws->save());
    QVERIFY(!ws->isSaved());
    QVERIFY(created->originalID().isEmpty());
    QCOMPARE(fixture.storedNames(), (QStringList{"Amount", "Payee"}));
    QCOMPARE(DataStoreFixture::rows(
                 "SELECT printMarginTop FROM TicketsDetail WHERE widgetName = 'Amount'"),
             QStringList{"20"});

    // With the trigger gone the same edits save: Amount's top becomes 20 + 7 = 27, and the label
    // is stored as Label_0, which also becomes its original ID.
    QVERIFY(DataStoreFixture::exec("DROP TRIGGER refuse"));
    QVERIFY(ws->save());
    QVERIFY(ws->isSaved());
    QCOMPARE(fixture.storedNames(), (QStringList{"Amount", "Label_0", "Payee"}));
    QCOMPARE(DataStoreFixture::rows(
                 "SELECT printMarginTop FROM TicketsDetail WHERE widgetName = 'Amount'"),
             QStringList{"27"});
    QCOMPARE(created->originalID(), QStringLiteral("Label_0"));
}

// Renaming twice with a save in between must rename the data column both times. The value 99 first
// stored under Amount must be readable under Sum, and neither Total nor Amount may remain as a
// column.
void TestWorkSpace::renameSavedTwice()
{
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    QVERIFY(fixture.addSlip(amountSlip()));
    QVERIFY(DataStoreFixture::exec(
        QStringLiteral("INSERT INTO \"%1\" (Amount) VALUES ('99')").arg(fixture.batchTable())));
    WorkSpace *ws = fixture.open(0);
    ControlManage *manage = ws->controlManage();
    ControlObjPrototype *amount = manage->objById("Amount");
    QCOMPARE(manage->renameObjId("Total", amount), ControlManage::Renamed);
    QVERIFY(ws->save());
    QCOMPARE(manage->renameObjId("Sum", amount), ControlManage::Renamed);
    QVERIFY(!ws->isSaved());
    QVERIFY(ws->save());

    QCOMPARE(fixture.storedNames(), (QStringList{"Payee", "Sum"}));
    const QStringList columns = DataStoreFixture::columnNamesOf(fixture.batchTable());
    QVERIFY(columns.contains("Sum"));
    QVERIFY(!columns.contains("Total") && !columns.contains("Amount"));
    QCOMPARE(
        DataStoreFixture::rows(QStringLiteral("SELECT Sum FROM \"%1\"").arg(fixture.batchTable())),
        QStringList{"99"});
}

// Each row is a stored name the design does not accept. ID is the data tables' key, so its row is
// stored without a data column.
void TestWorkSpace::storedNameAgainstTheRuleIsRenamedInDesign_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("hasColumns"); // the key's name cannot be a data column
    QTest::newRow("data tables' key") << "ID" << false;
    QTest::newRow("space") << "Amount due" << true;
    QTest::newRow("keyword") << "Select" << true;
    QTest::newRow("SQLite's name of the key") << "oid" << true;
}

void TestWorkSpace::storedNameAgainstTheRuleIsRenamedInDesign()
{
    QFETCH(QString, stored);
    QFETCH(bool, hasColumns);
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    const TicketsDetail row = WorkSpaceFixture::row(stored, OBJ_EDIT, QRectF(20, 20, 40, 10));
    QVERIFY(fixture.addSlip(hasColumns ? QList<TicketsDetail>{row} : QList<TicketsDetail>{}));
    // Without columns the detail row is inserted straight through the DAO, so the slip has the
    // name but no matching column.
    if (!hasColumns)
        QVERIFY(TicketsDetailDAO().insertDetailsInTransaction({row}, "GGJQ.cr2"));

    // Filling in keeps the stored name: the data store quotes it.
    WorkSpace *fill = fixture.open(1, false);
    // Filling mode must show the object under its stored name unchanged.
    QCOMPARE(fill->controlManage()->objIdList(), QStringList{stored});

    // Design mode renames the object to Edit_0 and keeps the stored name as its original ID. The
    // rename alone makes the design unsaved.
    WorkSpace *ws = fixture.open(0);
    ControlObjPrototype *obj = ws->controlManage()->objList().first();
    QCOMPARE(obj->controlObjID(), QStringLiteral("Edit_0"));
    QCOMPARE(obj->originalID(), stored);
    QVERIFY(!ws->isSaved());
    if (!hasColumns)
        return;
    // Saving writes the new name to the stored rows and renames the data column, leaving the key
    // column id and Edit_0.
    QVERIFY(ws->save());
    QCOMPARE(fixture.storedNames(), QStringList{"Edit_0"});
    QCOMPARE(DataStoreFixture::columnNamesOf(fixture.batchTable()), (QStringList{"id", "Edit_0"}));
}

// Ctrl+S only emits saveRequested; the 1 mm move is not written, so Amount's stored left margin is
// still 20.
void TestWorkSpace::ctrlSAsksThePageToSave()
{
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    QVERIFY(fixture.addSlip(amountSlip()));
    WorkSpace *ws = fixture.open(0);
    QSignalSpy requested(ws, &WorkSpace::saveRequested);
    ws->show();
    QApplication::setActiveWindow(ws);
    QVERIFY(QTest::qWaitForWindowActive(ws));
    moveBy(ws->controlManage(), ws->controlManage()->objById("Amount"), QPointF(1, 0));
    QTest::keyClick(ws, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(DataStoreFixture::rows(
                 "SELECT printMarginLeft FROM TicketsDetail WHERE widgetName = 'Amount'"),
             QStringList{"20"});

    // The arrows move the selection, Delete removes it.
    ws->controlManage()->objById("Payee")->setSelected(true);
    // One press of Down moves the selected label 0.4 mm, from a top of 40 to 40.4.
    QTest::keyClick(ws, Qt::Key_Down);
    QCOMPARE(ws->controlManage()->objById("Payee")->phyRect().top(), 40.4);
    QTest::keyClick(ws, Qt::Key_Delete);
    QVERIFY(!ws->controlManage()->objById("Payee"));
}

// restoreDesign reloads the stored design. It must also empty the clipboard, so the paste that
// follows adds nothing.
void TestWorkSpace::clearingEmptiesTheClipboard()
{
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    QVERIFY(fixture.addSlip(amountSlip()));
    WorkSpace *ws = fixture.open(0);
    ws->controlManage()->onSelectAllRequested();
    ws->controlManage()->onCopyRequested();
    QVERIFY(!ws->controlManage()->isClipboardEmpty());
    moveBy(ws->controlManage(), ws->controlManage()->objById("Amount"), QPointF(3, 3));

    ws->restoreDesign();
    QVERIFY(ws->controlManage()->isClipboardEmpty());
    ws->controlManage()->onPasteRequested();
    // After the reload Amount is back at its stored rectangle despite the 3 mm move, the undo
    // stack is empty, and the design counts as saved.
    QCOMPARE(ws->controlManage()->objIdList(), (QStringList{"Amount", "Payee"}));
    QCOMPARE(ws->controlManage()->objById("Amount")->phyRect(), QRectF(20, 20, 40, 10));
    QVERIFY(ws->isSaved());
    QCOMPARE(ws->controlManage()->undoStack()->count(), 0);
}

// With nothing selected and an empty clipboard every action is disabled. Selecting Amount enables
// Copy, Cut and Delete, and Copy also enables Paste.
void TestWorkSpace::contextMenuFollowsSelectionAndClipboard()
{
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    QVERIFY(fixture.addSlip(amountSlip()));
    WorkSpace *ws = fixture.open(0);
    QVERIFY(ws->scene()->isEditable());
    // Builds a fresh menu on each call and lists its non-separator actions as text followed by +
    // for enabled or - for disabled.
    auto enabled = [ws] {
        std::unique_ptr<QMenu> menu(ws->scene()->createContextMenu());
        QStringList on;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                on << action->text() + (action->isEnabled() ? "+" : "-");
        }
        return on;
    };
    QCOMPARE(enabled(), (QStringList{"Copy-", "Cut-", "Paste-", "Delete-"}));
    ws->controlManage()->objById("Amount")->setSelected(true);
    QCOMPARE(enabled(), (QStringList{"Copy+", "Cut+", "Paste-", "Delete+"}));

    std::unique_ptr<QMenu> menu(ws->scene()->createContextMenu());
    menu->actions().at(0)->trigger(); // Copy
    QCOMPARE(enabled(), (QStringList{"Copy+", "Cut+", "Paste+", "Delete+"}));
    // Index 4 is Delete because the action list also holds the one separator that comes before it.
    menu->actions().at(4)->trigger(); // Delete
    QVERIFY(!ws->controlManage()->objById("Amount"));

    // A scene opened in filling mode is not editable.
    QVERIFY(!fixture.open(1, false)->scene()->isEditable());
}

// In filling mode each content change emits objContentChanged once. widgetData() returns one entry
// per object, so two here.
void TestWorkSpace::storedRecordShowsItsValues()
{
    WorkSpaceFixture fixture;
    QVERIFY(fixture.opened);
    QVERIFY(fixture.addSlip(amountSlip()));
    WorkSpace *fill = fixture.open(1, false);
    QSignalSpy changed(fill, &WorkSpace::objContentChanged);
    fill->controlManage()->objById("Amount")->setContentData(QVariant("12.50"));
    QCOMPARE(changed.count(), 1);
    const WIDGET_DATA record = fill->widgetData();
    QCOMPARE(record.size(), 2);

    fill->clearWorkSpace();
    QVERIFY(fill->controlManage()->objList().isEmpty());
    // After clearing, mode 2 with the saved record must rebuild the objects with their values,
    // input painting and original geometry. Edits must still emit objContentChanged, taking the
    // count to 2.
    fill->setWorkMode(2);
    fill->loadWidgetData(record);
    ControlObjPrototype *amount = fill->controlManage()->objById("Amount");
    QCOMPARE(amount->contentData().toString(), QStringLiteral("12.50"));
    QCOMPARE(amount->paintMode(), PAINT_INPUT);
    QCOMPARE(amount->phyRect(), QRectF(20, 20, 40, 10));
    amount->setContentData(QVariant("13"));
    QCOMPARE(changed.count(), 2);
}

QTEST_MAIN(TestWorkSpace)
#include "tst_workspace.moc"
