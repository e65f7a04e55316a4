/*
 * Drives a shown design workspace with synthetic mouse events. It checks which object each tool
 * creates, that create, resize and move each form their expected undo steps, that resizing
 * respects a minimum size, and that reloading the design drops a stale hovered handle. showSlip
 * stores a slip with the given rows, opens it and waits for it to be exposed. Each test then maps
 * scene points to viewport pixels and sends press, move and release, checking the object list, the
 * millimetre rects and the undo stack.
 */
#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "GraphicsScene.h"
#include "GraphicsView.h"
#include "WorkSpaceFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QUndoStack>
#include <QtTest>

// The mouse on a shown design workspace: 1250 pixels wide, 5 scene units
// per millimetre.
class TestMouseTools : public QObject
{
    Q_OBJECT

private slots:
    void toolsCreateTheirKind_data();
    void toolsCreateTheirKind();
    void createClickIsOneUndoStep();
    void resizeKeepsTheMinimumSize_data();
    void resizeKeepsTheMinimumSize();
    void movesAreOneStepPerObject();
    void reloadForgetsTheHoveredHandle();

private:
    WorkSpace *showSlip(WorkSpaceFixture &fixture, const QList<TicketsDetail> &rows);
};

namespace {

void send(QWidget *viewport, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
{
    // Press and release carry LeftButton as the changing button, and moves carry none. The held
    // buttons are passed separately.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

void drag(QWidget *viewport, const QPoint &from, const QPoint &to)
{
    send(viewport, QEvent::MouseMove, from, Qt::NoButton); // hover first
    send(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton);
    // The midpoint move means the handler sees an intermediate position before the final one.
    send(viewport, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    send(viewport, QEvent::MouseMove, to, Qt::LeftButton);
    send(viewport, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

} // namespace

WorkSpace *TestMouseTools::showSlip(WorkSpaceFixture &fixture, const QList<TicketsDetail> &rows)
{
    // Returns null when the fixture did not open, the rows could not be added, or the window never
    // got exposed. Callers QVERIFY the result.
    if (!fixture.opened || !fixture.addSlip(rows))
        return nullptr;
    WorkSpace *ws = fixture.open(0);
    ws->show();
    return QTest::qWaitForWindowExposed(ws) ? ws : nullptr;
}

void TestMouseTools::toolsCreateTheirKind_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("kind");
    QTest::newRow("line") << int(TOOL_LINE) << int(OBJ_LINE);
    QTest::newRow("rect") << int(TOOL_RECT) << int(OBJ_RECT);
    QTest::newRow("label") << int(TOOL_LABEL) << int(OBJ_LABEL);
    QTest::newRow("edit") << int(TOOL_EDIT) << int(OBJ_EDIT);
    QTest::newRow("date") << int(TOOL_DATETIME) << int(OBJ_DATETIME);
    QTest::newRow("combo box") << int(TOOL_COMBOBOX) << int(OBJ_COMBX);
    QTest::newRow("money") << int(TOOL_MONEY) << int(OBJ_FINANCIAL_EDIT);
    QTest::newRow("separated") << int(TOOL_SEPERATOR) << int(OBJ_SEPERATE_EDIT);
    QTest::newRow("check box") << int(TOOL_CHECKBOX) << int(OBJ_CHECKBOX);
    QTest::newRow("barcode") << int(TOOL_BARCODE) << int(OBJ_BARCODE);
    QTest::newRow("picture") << int(TOOL_PICTURE) << int(OBJ_PICTURE);
    // Selector and zoom create nothing, and kind 0 marks that.
    QTest::newRow("selector") << int(TOOL_SELECTOR) << 0;
    QTest::newRow("zoom") << int(TOOL_ZOOM) << 0;
}

void TestMouseTools::toolsCreateTheirKind()
{
    QFETCH(int, tool);
    QFETCH(int, kind);
    WorkSpaceFixture fixture;
    WorkSpace *ws = showSlip(fixture, {});
    QVERIFY(ws);
    ws->onToolChanged(tool);
    // Create mode is on only for object tools, and zoom mode only for the zoom tool.
    QCOMPARE(ws->scene()->isCreateMode(), kind != 0);
    QCOMPARE(ws->view()->isZoomMode(), tool == TOOL_ZOOM);
    const QPoint at = ws->view()->mapFromScene(QPointF(300, 200));
    drag(ws->view()->viewport(), at, at + QPoint(80, 40));
    const QList<ControlObjPrototype *> objects = ws->controlManage()->objList();
    // A drag with an object tool yields exactly one object of that tool's kind, and create mode is
    // left afterwards.
    QCOMPARE(objects.size(), kind ? 1 : 0);
    if (kind)
        QCOMPARE(int(objects.first()->objType()), kind);
    QVERIFY(!ws->scene()->isCreateMode());
}

void TestMouseTools::createClickIsOneUndoStep()
{
    WorkSpaceFixture fixture;
    WorkSpace *ws = showSlip(fixture, {});
    QVERIFY(ws);
    QSignalSpy exited(ws, &WorkSpace::sceneCreateModeExit);
    ws->onToolChanged(TOOL_EDIT);
    const QPoint at = ws->view()->mapFromScene(QPointF(100, 50));
    // A plain click with no drag still creates the object, with its top-left at the click point.
    QTest::mouseClick(ws->view()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(ws->controlManage()->objList().size(), 1);
    ControlObjPrototype *edit = ws->controlManage()->objList().first();
    // The first edit created in an empty slip gets the id Edit_0.
    QCOMPARE(edit->controlObjID(), QStringLiteral("Edit_0"));
    QCOMPARE(edit->sceneBoundingRect().topLeft(), QPointF(100, 50));
    QCOMPARE(exited.count(), 1);
    // Creation is a single undo step, and it marks the workspace unsaved.
    QCOMPARE(ws->controlManage()->undoStack()->count(), 1);
    QVERIFY(!ws->isSaved());

    ws->undo();
    QVERIFY(ws->controlManage()->objList().isEmpty());
    // Undo takes the object out of the scene. Redo puts back the same pointer rather than a new
    // object.
    QVERIFY(!edit->scene());
    ws->redo();
    QCOMPARE(ws->controlManage()->objList(), QList<ControlObjPrototype *>{edit});
}

void TestMouseTools::resizeKeepsTheMinimumSize_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("width");
    QTest::newRow("edit box") << int(OBJ_EDIT) << 10.0;
    QTest::newRow("line") << int(OBJ_LINE) << -30.0;
}

void TestMouseTools::resizeKeepsTheMinimumSize()
{
    QFETCH(int, kind);
    QFETCH(double, width);
    WorkSpaceFixture fixture;
    // 100 x 50 scene units at (100, 100).
    WorkSpace *ws = showSlip(fixture, {WorkSpaceFixture::row("Obj", kind, QRectF(20, 20, 20, 10))});
    QVERIFY(ws);
    ControlObjPrototype *obj = ws->controlManage()->objList().first();
    // 20 x 10 mm at (20, 20), times 5, gives (100, 100, 100, 50) in scene units.
    QCOMPARE(obj->sceneBoundingRect(), QRectF(100, 100, 100, 50));
    obj->setSelected(true);

    // The bottom-right handle dragged 30 units past the left edge.
    drag(ws->view()->viewport(), ws->view()->mapFromScene(QPointF(200, 150)),
         ws->view()->mapFromScene(QPointF(70, 150)));
    // The edit box is held at a minimum of 10 units (2 mm). A line follows the drag to 70 - 100 =
    // -30 units (-6 mm).
    QCOMPARE(obj->boundingRect().width(), width);
    QCOMPARE(obj->phyRect().width(), width / 5);
    QCOMPARE(ws->controlManage()->undoStack()->count(), 1);
    // One undo step restores both the millimetre rect and the scene width.
    ws->undo();
    QCOMPARE(obj->phyRect(), QRectF(20, 20, 20, 10));
    QCOMPARE(obj->sceneBoundingRect().width(), 100.0);
}

void TestMouseTools::movesAreOneStepPerObject()
{
    WorkSpaceFixture fixture;
    WorkSpace *ws =
        showSlip(fixture, {WorkSpaceFixture::row("A", OBJ_EDIT, QRectF(10, 10, 20, 10)),
                           WorkSpaceFixture::row("B", OBJ_EDIT, QRectF(50, 10, 20, 10)),
                           WorkSpaceFixture::row("C", OBJ_EDIT, QRectF(90, 10, 20, 10))});
    QVERIFY(ws);
    ControlManage *manage = ws->controlManage();
    manage->onSelectAllRequested();
    QWidget *viewport = ws->view()->viewport();
    // B covers 50..70 mm by 10..20 mm, which is 250..350 by 50..100 units, so (300, 75) is its
    // centre.
    const QPoint onB = ws->view()->mapFromScene(QPointF(300, 75));

    // A press and release without movement pushes nothing and keeps the workspace saved.
    drag(viewport, onB, onB); // released in place
    QCOMPARE(manage->undoStack()->count(), 0);
    QVERIFY(ws->isSaved()); // selecting is no edit

    manage->onSelectAllRequested();
    drag(viewport, onB, onB + QPoint(50, 25));
    // Each moved object gets its own undo step, three in all. 50 x 25 pixels became 10 x 5 mm on
    // A.
    QCOMPARE(manage->undoStack()->count(), 3);
    QCOMPARE(manage->objById("A")->phyRect(), QRectF(20, 15, 20, 10));
    for (int i = 0; i < 3; ++i)
        ws->undo();
    QCOMPARE(manage->objById("A")->phyRect(), QRectF(10, 10, 20, 10));
    // After three undos C is back at (90, 10) mm, which is (450, 50) in units.
    QCOMPARE(manage->objById("C")->sceneBoundingRect(), QRectF(450, 50, 100, 50));
}

void TestMouseTools::reloadForgetsTheHoveredHandle()
{
    WorkSpaceFixture fixture;
    WorkSpace *ws =
        showSlip(fixture, {WorkSpaceFixture::row("A", OBJ_EDIT, QRectF(20, 20, 20, 10))});
    QVERIFY(ws);
    ws->controlManage()->objById("A")->setSelected(true);
    QWidget *viewport = ws->view()->viewport();
    // (200, 150) is the bottom-right corner of A's (100, 100, 100, 50) scene rect.
    const QPoint corner = ws->view()->mapFromScene(QPointF(200, 150));
    send(viewport, QEvent::MouseMove, corner, Qt::NoButton); // over the handle

    ws->restoreDesign(); // the hovered object is deleted and loaded anew
    send(viewport, QEvent::MouseButtonPress, corner, Qt::LeftButton);
    send(viewport, QEvent::MouseMove, corner + QPoint(40, 0), Qt::LeftButton);
    send(viewport, QEvent::MouseButtonRelease, corner + QPoint(40, 0), Qt::NoButton);
    // Pressing where the old handle was must not resize the reloaded object. Its rect stays as
    // stored and the scene's mode stays 0.
    QCOMPARE(ws->controlManage()->objById("A")->phyRect(), QRectF(20, 20, 20, 10));
    QCOMPARE(ws->scene()->mode(), 0);
}

QTEST_MAIN(TestMouseTools)
#include "tst_mousetools.moc"
