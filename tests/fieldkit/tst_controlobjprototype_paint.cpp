/*
 * Renders a control object in a 100 x 100 scene and checks pixels: the border in each paint mode,
 * the lock sign, the background fill, the selection outline and handles, a line object without an
 * outline, the centre handle, and the z lift on hover in input mode. init places one object with
 * the rectangle (10, 10, 80, 80) in a fresh scene before each slot, and render draws that scene
 * one to one onto a white image. Colour checks go through near, which compares each colour channel
 * within a tolerance and ignores alpha, so antialiasing and blending cannot break exact matches.
 */
#include "ControlObjPrototype.h"
#include "ObjectImage.h"
#include "SizeHandleRect.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <QtTest>

// What the control-object base draws in each paint mode, the selection
// handles and outline as drawn, and the hover z lift in input mode.
class TestControlObjPaint : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void borderByMode_data();
    void borderByMode();
    void borderIgnoresBorderWpx();
    void zeroSizeDrawsNothing();
    void lockSign_data();
    void lockSign();
    void fillBackground();
    void selectionOutlineAndHandles();
    void lineShowsNoOutline();
    void centreHandleIsBlueEllipse();
    void hoverLiftsZInInputMode_data();
    void hoverLiftsZInInputMode();

private:
    QImage render() const;
    QGraphicsScene *m_scene = nullptr;
    ControlObjPrototype *m_obj = nullptr;
};

namespace {
const QColor White(Qt::white);
const QColor Teal(0x1B, 0xA3, 0x9C);

// Alpha is left out: the rendered image is opaque after painting on white, so only the blended
// red, green and blue matter.
bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// A line object: only its kind differs from the base here.
class LineLike : public ControlObjPrototype
{
public:
    // m_objType is the field objType() reports, so setting it here is enough to make the base
    // treat this object as a line.
    LineLike() : ControlObjPrototype(nullptr) { m_objType = OBJ_LINE; }
};
} // namespace

void TestControlObjPaint::init()
{
    m_scene = new QGraphicsScene(QRectF(0, 0, 100, 100));
    m_obj = new ControlObjPrototype(nullptr);
    m_scene->addItem(m_obj);
    m_obj->setBoundingRect(QRectF(10, 10, 80, 80));
}

void TestControlObjPaint::cleanup()
{
    delete m_scene;
    m_scene = nullptr;
    m_obj = nullptr;
}

QImage TestControlObjPaint::render() const
{
    // Filling with white first gives blended colours a known background, which the expected handle
    // colours below are worked out against.
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Source and target are both the 100 x 100 scene rectangle, so scene coordinates map one to
    // one onto pixel coordinates.
    m_scene->render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
    return image;
}

void TestControlObjPaint::borderByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hasBorder");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("design") << 0 << true << true;
    QTest::newRow("input") << 1 << true << true;
    // The border is drawn only in design and input modes and only when hasBorder is on; print mode
    // and unknown mode values draw none.
    QTest::newRow("print") << 2 << true << false;
    QTest::newRow("unknown mode") << 5 << true << false;
    QTest::newRow("design without border") << 0 << false << false;
    QTest::newRow("input without border") << 1 << false << false;
}

void TestControlObjPaint::borderByMode()
{
    QFETCH(int, mode);
    QFETCH(bool, hasBorder);
    QFETCH(bool, drawn);
    m_obj->setHasBorder(hasBorder);
    m_obj->setPaintMode(static_cast<Paint_Mode>(mode));
    const QImage image = render();
    // The 1-unit border lies on the pixels of the rectangle's first row and
    // column and on the last ones inside it.
    QCOMPARE(near(image.pixelColor(10, 50), Teal), drawn);
    QCOMPARE(near(image.pixelColor(89, 50), Teal), drawn);
    QCOMPARE(near(image.pixelColor(50, 10), Teal), drawn);
    QVERIFY(near(image.pixelColor(50, 50), White));
    QVERIFY(near(image.pixelColor(9, 50), White));
    QVERIFY(near(image.pixelColor(90, 50), White));
}

void TestControlObjPaint::borderIgnoresBorderWpx()
{
    // A border width of 6 still gives a one-pixel border: column 11 stays white while column 10
    // takes the border colour.
    m_obj->setBorderWpx(6);
    m_obj->setBorderColor(0xFF0000);
    const QImage image = render();
    QVERIFY(near(image.pixelColor(10, 50), Qt::red));
    QVERIFY(near(image.pixelColor(11, 50), White));
}

void TestControlObjPaint::zeroSizeDrawsNothing()
{
    // Painted directly: the scene would clip an empty shape away anyway.
    auto paintInto = [this](const QRectF &rect) {
        m_obj->setBoundingRect(rect);
        // renderObject paints the object into a 100 x 100 image of its own, which avoids the scene
        // leaving out an item whose shape is empty.
        return renderObject(m_obj, QSize(100, 100));
    };
    QImage image = paintInto(QRectF(50, 50, 0, 0));
    for (int y = 45; y < 56; ++y)
        for (int x = 45; x < 56; ++x)
            QVERIFY(near(image.pixelColor(x, y), White));

    // A zero-width but 20-high rectangle is still painted; the check accepts a mark in either
    // pixel column 49 or 50 because the one-unit line may land on either side of x = 50.
    image = paintInto(QRectF(50, 40, 0, 20)); // only both zero suppress drawing
    QVERIFY(!near(image.pixelColor(50, 45), White) || !near(image.pixelColor(49, 45), White));
}

void TestControlObjPaint::lockSign_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("drawn");
    // The lock sign appears only in design mode, only for a locked object and only while it is
    // selected.
    QTest::newRow("design locked selected") << 0 << true << true << true;
    QTest::newRow("design locked unselected") << 0 << true << false << false;
    QTest::newRow("design unlocked selected") << 0 << false << true << false;
    QTest::newRow("input locked") << 1 << true << true << false;
    QTest::newRow("print locked") << 2 << true << true << false;
}

void TestControlObjPaint::lockSign()
{
    QFETCH(int, mode);
    QFETCH(bool, locked);
    QFETCH(bool, selected);
    QFETCH(bool, drawn);
    const QImage lock(QStringLiteral(":/image/image/locked.png"));
    QVERIFY(!lock.isNull());
    // An opaque, clearly coloured pixel of the sign, away from its edges
    // (where the border and the outline are drawn).
    QPoint probe(-1, -1);
    // The scan skips a 6-pixel margin of the sign image because the border and outline drawn over
    // its edges would make a pixel there a poor probe.
    for (int y = 6; y < lock.height() - 6 && probe.x() < 0; ++y)
        for (int x = 6; x < lock.width() - 6 && probe.x() < 0; ++x)
            if (qAlpha(lock.pixel(x, y)) == 255 && !near(lock.pixelColor(x, y), White, 60))
                probe = QPoint(x, y);
    QVERIFY(probe.x() >= 0);

    m_obj->setHasBorder(false);
    // Selection is set while still in design mode, where the object is selectable; the later
    // setPaintMode call then decides what is drawn.
    m_obj->setSelected(selected); // selectable in design mode
    m_obj->setIsLocked(locked);
    m_obj->setPaintMode(static_cast<Paint_Mode>(mode));
    const QImage image = render();
    // The sign is drawn at the rectangle's top-left, so the probe pixel of the sign image appears
    // 10 pixels right and down on the render.
    const QPoint at = probe + QPoint(10, 10);
    QCOMPARE(near(image.pixelColor(at), lock.pixelColor(probe), 24), drawn);
    if (!drawn)
        QVERIFY(near(image.pixelColor(at), White));
}

void TestControlObjPaint::fillBackground()
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    m_obj->setBackgroundColor(0xFF0000);
    m_obj->fillBackground(&painter, QRectF(0, 0, 10, 20));
    // fillBackground changes the painter's opacity to draw and must restore it, or anything the
    // caller paints afterwards would come out faded.
    QCOMPARE(painter.opacity(), 1.0); // restored
    painter.end();
    // (255, 153, 153) is what red at 0.4 opacity gives over white; the fill covers only the given
    // rect, leaving column 15 pure white.
    QVERIFY(near(image.pixelColor(5, 10), QColor(255, 153, 153), 3));
    QVERIFY(near(image.pixelColor(15, 10), White, 0));
}

void TestControlObjPaint::selectionOutlineAndHandles()
{
    m_obj->setHasBorder(false);
    QImage image = render();
    QVERIFY(near(image.pixelColor(10, 10), White)); // handles hidden

    m_obj->setSelected(true);
    image = render();
    // The expected handle colour is the leading colour at alpha 120 blended over white: each
    // channel becomes c * 120 / 255 + 255 * 135 / 255, for example 0x66 gives 48 + 135 = 183.
    const QColor handleOnWhite(0x66 * 120 / 255 + 255 * 135 / 255,
                               0xCC * 120 / 255 + 255 * 135 / 255,
                               0x99 * 120 / 255 + 255 * 135 / 255);
    // The corner handle is centred on (10, 10) and 8 wide, so pixel (7, 7) lies inside the handle
    // but outside the object's rectangle.
    QVERIFY(near(image.pixelColor(7, 7), handleOnWhite, 6));   // corner handle, outside
    QVERIFY(near(image.pixelColor(49, 87), handleOnWhite, 6)); // bottom handle
    int outlinePixels = 0;
    for (int x = 20; x < 40; ++x)
        outlinePixels += near(image.pixelColor(x, 10), QColor(57, 57, 255), 120) ? 1 : 0;
    // Between 4 and 19 blue-ish pixels out of 20 along the top edge show a dotted line rather than
    // a solid or missing one.
    QVERIFY(outlinePixels > 3);
    QVERIFY(outlinePixels < 20); // dotted

    m_obj->setLeadingFlag(false);
    image = render();
    // Black at alpha 120 over white gives 255 * 135 / 255 = 135 on each channel.
    QVERIFY(near(image.pixelColor(7, 7), QColor(135, 135, 135), 6));

    m_obj->setSelected(false);
    image = render();
    QVERIFY(near(image.pixelColor(7, 7), White));
    QVERIFY(near(image.pixelColor(30, 10), White));
}

void TestControlObjPaint::lineShowsNoOutline()
{
    auto *line = new LineLike;
    m_scene->addItem(line);
    // Hiding the base object leaves only the line object's drawing in the image.
    m_obj->setVisible(false);
    line->setHasBorder(false);
    line->setBoundingRect(QRectF(10, 10, 80, 80));
    line->setSelected(true);
    const QImage image = render();
    // Its handles show, but no pixel of the dotted outline.
    QVERIFY(near(image.pixelColor(7, 7), QColor(170, 205, 188), 30));
    for (int x = 20; x < 40; ++x)
        QVERIFY(near(image.pixelColor(x, 10), White));
}

void TestControlObjPaint::centreHandleIsBlueEllipse()
{
    auto *handle = new SizeHandleRect(nullptr, HANDLE_CENTER);
    m_scene->addItem(handle);
    // The handle's 8 x 8 rectangle scaled by 4 covers 32 x 32 pixels from (60, 0), so its centre
    // is (76, 16).
    handle->setScale(4); // 32 x 32 on the image
    handle->setPos(60, 0);
    // The centre handle is drawn only in a shown state, so it is made active directly instead of
    // through a selected object.
    handle->setState(SelectionHandleActive);
    m_obj->setVisible(false);
    const QImage image = render();
    QVERIFY(near(image.pixelColor(76, 16), Qt::blue));
    QVERIFY(near(image.pixelColor(61, 1), White)); // outside the ellipse
}

void TestControlObjPaint::hoverLiftsZInInputMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("hoveredZ");
    // Hovering lifts the object to z 1000 only in input mode, so the field being pointed at is
    // drawn above its neighbours; leaving restores the earlier value of 3 in every mode.
    QTest::newRow("input") << 1 << 1000.0;
    QTest::newRow("design") << 0 << 3.0;
    QTest::newRow("print") << 2 << 3.0;
}

void TestControlObjPaint::hoverLiftsZInInputMode()
{
    QFETCH(int, mode);
    QFETCH(double, hoveredZ);
    m_obj->setZValue(3);
    m_obj->setPaintMode(static_cast<Paint_Mode>(mode));
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    // sendEvent delivers the hover event straight to the item, so no mouse position or view is
    // needed.
    m_scene->sendEvent(m_obj, &enter);
    QCOMPARE(m_obj->zValue(), hoveredZ);
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    m_scene->sendEvent(m_obj, &leave);
    QCOMPARE(m_obj->zValue(), 3.0);
}

QTEST_MAIN(TestControlObjPaint)
#include "tst_controlobjprototype_paint.moc"
