/*
 * Checks the geometry of a control object: how each position and size setter rewrites its bounding
 * rectangle, where the eight resize handles sit, how resizing by handle moves edges (allowing
 * negative sizes), which handle a scene point hits, point-to-pixel size conversion, and z-order
 * changes among overlapping control objects. Geometry is kept in item coordinates with the
 * rectangle's own top-left, separate from the item position set by setPos, and tests that hit-test
 * or resize place the item in a scene and pass scene coordinates. Every geometry change is
 * expected to emit boundingRectChanged exactly once.
 */
#include "ControlObjPrototype.h"
#include "ObjectImage.h"
#include "SizeHandleRect.h"

#include <QGraphicsScene>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

// Bounding rectangle setters, resize by handle, hit testing, the point-size
// conversion and the z-order operations of the control-object base.
class TestControlObjGeometry : public QObject
{
    Q_OBJECT

private slots:
    void setters_data();
    void setters();
    void handlesFollowRectangle();
    void itemPositionMapsToScene();
    void resizeByHandle_data();
    void resizeByHandle();
    void hitTest();
    void pointSzToPixSz_data();
    void pointSzToPixSz();
    void adjustExpectRect_data();
    void adjustExpectRect();
    void zOrder_data();
    void zOrder();
    void zOrderWithEqualValues();
};

namespace {
// A handle's pos() is its top-left corner, so adding half the handle size gives the point the
// handle is centred on, which is a corner or edge midpoint of the object's rectangle.
QPointF centreOf(const SizeHandleRect *handle)
{
    return handle->pos() + QPointF(SizeHandleRect::Size / 2, SizeHandleRect::Size / 2);
}
} // namespace

using Change = std::function<void(ControlObjPrototype &)>;
Q_DECLARE_METATYPE(Change)

void TestControlObjGeometry::setters_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QRectF>("expected");
    // Every row starts from the rectangle (10, 20, 20, 10) set in setters(), so each expected
    // rectangle is that one with a single change applied.
    auto row = [](const char *name, Change c, QRectF r) { QTest::newRow(name) << c << r; };
    row("setObjX", [](ControlObjPrototype &o) { o.setObjX(3); }, {3, 20, 20, 10});
    // Negative coordinates and, in the setHeight row, a negative size are stored as given and not
    // normalised.
    row("setObjY", [](ControlObjPrototype &o) { o.setObjY(-4); }, {10, -4, 20, 10});
    row("setWidth", [](ControlObjPrototype &o) { o.setWidth(7); }, {10, 20, 7, 10});
    row("setHeight", [](ControlObjPrototype &o) { o.setHeight(-2); }, {10, 20, 20, -2});
    row("setObjPos", [](ControlObjPrototype &o) { o.setObjPos({1, 2}); }, {1, 2, 20, 10});
    // Centring on (50, 50) keeps the 20 x 10 size, so the top-left moves to (50 - 10, 50 - 5) =
    // (40, 45).
    row("setObjCenter", [](ControlObjPrototype &o) { o.setObjCenter({50, 50}); }, {40, 45, 20, 10});
    // Moving by (5, -5) shifts the top-left from (10, 20) to (15, 15).
    row("moveObjBy", [](ControlObjPrototype &o) { o.moveObjBy({5, -5}); }, {15, 15, 20, 10});
    row("setBoundingRect",
        [](ControlObjPrototype &o) {
            o.setBoundingRect({0, 0, 0, 0});
        },
        {0, 0, 0, 0});
}

void TestControlObjGeometry::setters()
{
    QFETCH(Change, change);
    QFETCH(QRectF, expected);
    ControlObjPrototype obj(nullptr);
    obj.setBoundingRect(QRectF(10, 20, 20, 10));
    // The spy is created after the initial setBoundingRect so it counts only the change under
    // test.
    QSignalSpy spy(&obj, &ControlObjPrototype::boundingRectChanged);
    change(obj);
    QCOMPARE(obj.boundingRect(), expected);
    QCOMPARE(obj.objPos(), expected.topLeft());
    QCOMPARE(obj.width(), expected.width());
    QCOMPARE(obj.height(), expected.height());
    QCOMPARE(spy.count(), 1);
    // Changing the on-screen rectangle neither touches the physical rectangle nor marks the object
    // modified, matching the modified-flag table in the other test file.
    QCOMPARE(obj.phyRect(), QRectF());
    QVERIFY(!obj.isModified());
}

void TestControlObjGeometry::handlesFollowRectangle()
{
    ControlObjPrototype obj(nullptr);
    obj.setBoundingRect(QRectF(10, 20, 40, 30));
    // For the rectangle (10, 20, 40, 30) the eight handle centres run clockwise from the top-left:
    // corners, edge midpoints at x = 30 or y = 35, ending with the left edge midpoint.
    const QList<QPointF> anchors = {{10, 20}, {30, 20}, {50, 20}, {50, 35},
                                    {50, 50}, {30, 50}, {10, 50}, {10, 35}};
    const QList<SizeHandleRect *> handles = childrenOf<SizeHandleRect>(&obj);
    QCOMPARE(handles.size(), anchors.size());
    for (int i = 0; i < handles.size(); ++i)
        QCOMPARE(centreOf(handles.at(i)), anchors.at(i));
    // Each handle's own rectangle is 8 x 8 at its local origin; its position supplies the offset.
    QCOMPARE(handles.first()->rect(), QRectF(0, 0, 8, 8));

    QPainterPath expectedShape;
    expectedShape.addRect(QRectF(10, 20, 40, 30));
    // The shape is the bounding rectangle as a winding-fill path, so hit testing uses the full
    // rectangle rather than only the drawn border.
    QCOMPARE(obj.shape().fillRule(), Qt::WindingFill);
    QCOMPARE(obj.shape().boundingRect(), expectedShape.boundingRect());
}

void TestControlObjGeometry::itemPositionMapsToScene()
{
    QGraphicsScene scene;
    auto *obj = new ControlObjPrototype(nullptr);
    scene.addItem(obj);
    obj->setBoundingRect(QRectF(10, 20, 40, 30));
    QSignalSpy spy(obj, &ControlObjPrototype::boundingRectChanged);
    // Moving the item emits boundingRectChanged even though the rectangle in item coordinates
    // stays (10, 20, 40, 30); only the scene position of that rectangle changes, to 100 + 10 and
    // 200 + 20.
    obj->setPos(100, 200); // what dragging a movable item does
    QCOMPARE(spy.count(), 1);
    QCOMPARE(obj->boundingRect(), QRectF(10, 20, 40, 30));
    QCOMPARE(obj->scenePos(), QPointF(110, 220));
    QCOMPARE(obj->sceneBoundingRect(), QRectF(110, 220, 40, 30));
}

void TestControlObjGeometry::resizeByHandle_data()
{
    // Object rectangle (10, 10, 40, 20) at item position (100, 0); the
    // pointer is given in scene coordinates.
    QTest::addColumn<int>("direct");
    QTest::addColumn<QPointF>("scenePoint");
    QTest::addColumn<QRectF>("expected");
    // With the item at (100, 0), subtracting the item position gives the local point used to move
    // edges.
    const QPointF p(105, 5);  // item point (5, 5): up and to the left
    const QPointF q(160, 40); // item point (60, 40): down and to the right
    QTest::newRow("top-left") << 0 << p << QRectF(5, 5, 45, 25);
    QTest::newRow("top") << 1 << p << QRectF(10, 5, 40, 25);
    // The top-right handle sets the top to 40 and the right to 60, giving width 60 - 10 = 50 and
    // height 30 - 40 = -10; a dragged edge may cross the opposite one and the size turns negative
    // instead of being swapped.
    QTest::newRow("top-right") << 2 << q << QRectF(10, 40, 50, -10);
    QTest::newRow("right") << 3 << q << QRectF(10, 10, 50, 20);
    QTest::newRow("bottom-right") << 4 << q << QRectF(10, 10, 50, 30);
    QTest::newRow("bottom") << 5 << q << QRectF(10, 10, 40, 30);
    // The bottom-left handle sets the left to 5 and the bottom to 5, giving x 5, width 50 - 5 = 45
    // and height 5 - 10 = -5.
    QTest::newRow("bottom-left") << 6 << p << QRectF(5, 10, 45, -5);
    QTest::newRow("left") << 7 << p << QRectF(5, 10, 45, 20);
    // The pointer's item point is (4, 15), so the right edge moves to 4 and the width becomes 4 -
    // 10 = -6.
    QTest::newRow("right past left edge") << 3 << QPointF(104, 15) << QRectF(10, 10, -6, 20);
    QTest::newRow("top past bottom edge") << 1 << QPointF(120, 50) << QRectF(10, 50, 40, -20);
    // Directions 8 (centre) and 9 leave the rectangle as it was but still emit one
    // boundingRectChanged, which resizeByHandle checks for every row.
    QTest::newRow("centre") << 8 << q << QRectF(10, 10, 40, 20);
    QTest::newRow("none") << 9 << q << QRectF(10, 10, 40, 20);
}

void TestControlObjGeometry::resizeByHandle()
{
    QFETCH(int, direct);
    QFETCH(QPointF, scenePoint);
    QFETCH(QRectF, expected);
    QGraphicsScene scene;
    auto *obj = new ControlObjPrototype(nullptr);
    scene.addItem(obj);
    obj->setPos(100, 0);
    obj->setBoundingRect(QRectF(10, 10, 40, 20));
    QSignalSpy spy(obj, &ControlObjPrototype::boundingRectChanged);
    obj->resize(static_cast<HandleDirect>(direct), scenePoint);
    QCOMPARE(obj->boundingRect(), expected);
    QCOMPARE(spy.count(), 1);
    // Handles sit around the new (possibly flipped) rectangle.
    const QList<SizeHandleRect *> handles = childrenOf<SizeHandleRect>(obj);
    // The handles are repositioned after every resize, including flipped rectangles, where
    // bottomRight() can lie above or left of topLeft().
    QCOMPARE(centreOf(handles.at(HANDLE_BOTTOM_RIGHT)), expected.bottomRight());
    QCOMPARE(centreOf(handles.at(HANDLE_TOP_LEFT)), expected.topLeft());
}

void TestControlObjGeometry::hitTest()
{
    QGraphicsScene scene;
    auto *obj = new ControlObjPrototype(nullptr);
    scene.addItem(obj);
    obj->setPos(100, 100);
    // The rectangle is only 4 wide, so the 8-wide handles centred on x = 0, 2 and 4 along the top
    // edge cover one another.
    obj->setBoundingRect(QRectF(0, 0, 4, 40));              // handles 0, 1 and 2 overlap
    // Hidden handles never hit, even when the point lies right on a handle centre.
    QCOMPARE(obj->hitTest(QPointF(100, 100)), HANDLE_NONE); // hidden handles

    obj->showResizerHandle(true);
    // Item point (1, 0) lies inside the top-left, top and top-right handles; the first handle in
    // child order wins, so the result is the top-left handle.
    QCOMPARE(obj->hitTest(QPointF(101, 100)), HANDLE_TOP_LEFT); // first in the list
    // Item point (7, 0) is past the top-left and top handles (they end at x = 4 and 6) and only
    // inside the top-right one.
    QCOMPARE(obj->hitTest(QPointF(107, 100)), HANDLE_TOP_RIGHT);
    // At item point (4, 40) the bottom-right handle comes before the overlapping bottom and
    // bottom-left handles in the child order, so it is the one reported.
    QCOMPARE(obj->hitTest(QPointF(104, 140)), HANDLE_BOTTOM_RIGHT);
    // Item point (2, 10) is below the top handles (they end at y = 4) and above the left and right
    // ones (they start at y = 16).
    QCOMPARE(obj->hitTest(QPointF(102, 110)), HANDLE_NONE);

    // setProportional on an unselected object hides every handle; showing them again then shows
    // only the four corners.
    obj->setProportional(true); // not selected: every handle hidden again
    obj->showResizerHandle(true);
    // Item point (-1, 20) is the centre of the left edge handle, which stays hidden in
    // proportional mode, so nothing is hit.
    QCOMPARE(obj->hitTest(QPointF(99, 120)), HANDLE_NONE); // left edge handle hidden
    QCOMPARE(obj->hitTest(QPointF(103, 100)), HANDLE_TOP_LEFT);
}

void TestControlObjGeometry::pointSzToPixSz_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("phyWidth");
    QTest::addColumn<int>("pixels");
    // 9 points is 9 * 25.4 / 72 = 3.175 mm, and 100 units over 50 mm gives 2 units per mm, so
    // about 6.35 units, expected as 6 pixels.
    QTest::newRow("9pt at 2 units/mm") << 9.0 << 100.0 << 50.0 << 6;
    // A zero physical width, a result under one and a negative width all yield 1, so the
    // conversion never returns less than one pixel.
    QTest::newRow("zero physical width") << 9.0 << 100.0 << 0.0 << 1;
    QTest::newRow("result below one") << 0.1 << 100.0 << 50.0 << 1;
    QTest::newRow("negative width") << 9.0 << -100.0 << 50.0 << 1;
}

void TestControlObjGeometry::pointSzToPixSz()
{
    QFETCH(double, points);
    QFETCH(double, width);
    QFETCH(double, phyWidth);
    QFETCH(int, pixels);
    ControlObjPrototype obj(nullptr);
    obj.setBoundingRect(QRectF(0, 0, width, 10));
    obj.setPhyRect(QRectF(0, 0, phyWidth, 5));
    QCOMPARE(obj.pointSzToPixSz(points), pixels);
}

void TestControlObjGeometry::adjustExpectRect_data()
{
    QTest::addColumn<QRectF>("anchorAndVector");
    QTest::addColumn<bool>("fromAnchor");
    QTest::addColumn<QPointF>("expected");
    // The rectangle holds an anchor (10, 10) and a vector (-5, 0). Starting from the anchor, the
    // point moves 4 along each axis in the vector's direction, with a zero component counted as
    // positive: (10 - 4, 10 + 4) = (6, 14).
    QTest::newRow("from anchor") << QRectF(10, 10, -5, 0) << true << QPointF(6, 14);
    // Starting from the vector's end (5, 10), the point moves 4 back towards the anchor on each
    // axis: (5 + 4, 10 - 4) = (9, 6).
    QTest::newRow("from vector end") << QRectF(10, 10, -5, 0) << false << QPointF(9, 6);
    // The vector end is (20, 30) and the anchor lies up and to the left, so both coordinates drop
    // by 4 to (16, 26).
    QTest::newRow("down-right") << QRectF(0, 0, 20, 30) << false << QPointF(16, 26);
}

void TestControlObjGeometry::adjustExpectRect()
{
    QFETCH(QRectF, anchorAndVector);
    QFETCH(bool, fromAnchor);
    QFETCH(QPointF, expected);
    QCOMPARE(ControlObjPrototype::adjustExpectRect(anchorAndVector, QSizeF(4, 4), fromAnchor),
             expected);
}

void TestControlObjGeometry::zOrder_data()
{
    // Three overlapping objects a, b, c with z values 1, 2, 3, and a
    // far-away object with z value 7 that must never change.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("target");
    QTest::addColumn<QList<double>>("expected");
    using Z = QList<double>;
    // Bringing the lowest object to the front gives it the highest z among the overlapping objects
    // (3), and the two above it each move down one (2 to 1, 3 to 2).
    QTest::newRow("front lowest") << "front" << 0 << Z{3, 1, 2};
    QTest::newRow("front highest") << "front" << 2 << Z{1, 2, 3};
    // Sending the highest to the back gives it the lowest overlapping z (1) and moves the others
    // up one.
    QTest::newRow("back highest") << "back" << 2 << Z{2, 3, 1};
    QTest::newRow("back middle") << "back" << 1 << Z{2, 1, 3};
    // Raising or lowering swaps z with the nearest overlapping object above or below; at the top
    // or bottom nothing changes.
    QTest::newRow("raise middle") << "raise" << 1 << Z{1, 3, 2};
    QTest::newRow("raise highest") << "raise" << 2 << Z{1, 2, 3};
    QTest::newRow("lower lowest") << "lower" << 0 << Z{1, 2, 3};
    QTest::newRow("lower highest") << "lower" << 2 << Z{1, 3, 2};
}

void TestControlObjGeometry::zOrder()
{
    QFETCH(QString, operation);
    QFETCH(int, target);
    QFETCH(QList<double>, expected);
    QGraphicsScene scene;
    QList<ControlObjPrototype *> objects;
    for (int i = 0; i < 3; ++i) {
        auto *obj = new ControlObjPrototype(nullptr);
        scene.addItem(obj);
        obj->setBoundingRect(QRectF(10 * i, 10 * i, 50, 50));
        obj->setZValue(i + 1);
        objects.append(obj);
    }
    auto *far = new ControlObjPrototype(nullptr);
    scene.addItem(far);
    far->setBoundingRect(QRectF(500, 500, 10, 10));
    far->setZValue(7);
    // The plain rectangle overlaps all three objects with a lower z; since "back" still ends at 1,
    // items that are not control objects are left out of the z calculations.
    scene.addRect(QRectF(0, 0, 100, 100))->setZValue(-5); // not a control object

    ControlObjPrototype *obj = objects.at(target);
    if (operation == "front")
        obj->bringObjToFront();
    else if (operation == "back")
        obj->bringObjToBack();
    else if (operation == "raise")
        obj->raiseObjUp();
    else
        obj->lowerObjDown();

    for (int i = 0; i < 3; ++i)
        QCOMPARE(objects.at(i)->zValue(), expected.at(i));
    // The far object overlaps none of the others, so no operation on them changes its z.
    QCOMPARE(far->zValue(), 7.0);

    far->bringObjToBack(); // no overlapping object: unchanged
    QCOMPARE(far->zValue(), 7.0);
}

void TestControlObjGeometry::zOrderWithEqualValues()
{
    QGraphicsScene scene;
    auto *a = new ControlObjPrototype(nullptr);
    auto *b = new ControlObjPrototype(nullptr);
    for (ControlObjPrototype *obj : {a, b}) {
        scene.addItem(obj);
        obj->setBoundingRect(QRectF(0, 0, 30, 30));
    }
    // With both objects at the default z of 0 there is no strictly higher or lower overlapping
    // value, so none of the four operations changes either z.
    a->bringObjToFront();
    a->raiseObjUp();
    b->lowerObjDown();
    b->bringObjToBack();
    QCOMPARE(a->zValue(), 0.0);
    QCOMPARE(b->zValue(), 0.0);
}

QTEST_MAIN(TestControlObjGeometry)
#include "tst_controlobjprototype_geometry.moc"
