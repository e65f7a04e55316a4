/*
 * Checks how the scene converts between millimetres and scene units, and how it draws its page
 * background. Each test builds a scene, either through the canvas fixture or directly, then places
 * or syncs objects and compares rectangles or rendered pixels. The render helper paints the page
 * and a margin into an image so that single pixels can be probed. The background test is
 * order-dependent: each later render relies on the settings left by the one before it.
 */
#include "CanvasFixture.h"

#include <QPainter>
#include <QtMath>
#include <QtTest>

class TestGraphicsScene : public QObject
{
    Q_OBJECT

private slots:
    void convertsByTheRatio();
    void noPageGivesNoMillimetres_data();
    void noPageGivesNoMillimetres();
    void backgroundByPass();
};

namespace {

// The scene's page (20 x 10 mm at 5 units per mm) with a 10-unit margin.
QImage render(GraphicsScene &scene)
{
    // 120 x 70 pixels is the 100 x 50 unit page (20 x 10 mm times 5) plus 10 units on every side.
    // The source rect starting at (-10, -10) maps it one to one.
    QImage image(120, 70, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 120, 70), QRectF(-10, -10, 120, 70));
    return image;
}

bool isGrey(QRgb pixel)
{
    // A pixel counts as grey when its red is below near-white and all three channels lie within 4
    // of each other, so slightly uneven shades still pass.
    return qRed(pixel) < 250 && qAbs(qRed(pixel) - qGreen(pixel)) < 4 &&
           qAbs(qGreen(pixel) - qBlue(pixel)) < 4;
}

} // namespace

void TestGraphicsScene::convertsByTheRatio()
{
    CanvasFixture canvas; // 210 mm over 1050 units
    // The fixture's ratio is 1050 / 210 = 5 units per mm, so 10 mm is 50 units and 50 units is 10
    // mm.
    QCOMPARE(canvas.scene.phyToScene(10), 50.0);
    QCOMPARE(canvas.scene.sceneToPhy(50), 10.0);
    ControlObjPrototype *edit = canvas.place(OBJ_EDIT, QRectF(10, 20, 30, 5));
    // The millimetre rect (10, 20, 30, 5) times 5 gives (50, 100, 150, 25) in scene units.
    QCOMPARE(edit->sceneBoundingRect(), QRectF(50, 100, 150, 25));
    QCOMPARE(edit->borderWpx(), 5);

    // A line keeps its direction through the round trip.
    ControlObjPrototype *line = canvas.place(OBJ_LINE, QRectF(10, 20, 30, -5));
    line->moveBy(5, 0);
    canvas.manage()->syncObjPhyRect(line);
    // 5 units is 1 mm, so x goes from 10 to 11 while the negative height stays -5 instead of being
    // normalised.
    QCOMPARE(line->phyRect(), QRectF(11, 20, 30, -5));
}

void TestGraphicsScene::noPageGivesNoMillimetres_data()
{
    QTest::addColumn<QSizeF>("page");
    QTest::addColumn<QRectF>("sceneRect");
    QTest::newRow("no page") << QSizeF(0, 0) << QRectF(0, 0, 1050, 500);
    QTest::newRow("no scene width") << QSizeF(210, 100) << QRectF(0, 0, 0, 500);
}

void TestGraphicsScene::noPageGivesNoMillimetres()
{
    QFETCH(QSizeF, page);
    QFETCH(QRectF, sceneRect);
    GraphicsScene scene;
    scene.setPhySize(page);
    scene.setSceneRect(sceneRect);
    // With a zero page size or a zero scene width there is no ratio, and both directions of the
    // conversion give 0.
    QCOMPARE(scene.sceneToPhy(50), 0.0);
    QCOMPARE(scene.phyToScene(10), 0.0);

    ControlObjPrototype *edit = ControlFactory::factory(OBJ_EDIT);
    edit->setBoundingRect(QRectF(0, 0, 100, 20));
    edit->setPhyRect(QRectF(1, 2, 3, 4));
    scene.controlManage()->addObj(edit);
    scene.addItem(edit);
    scene.controlManage()->syncObjPhyRect(edit);
    // The sync leaves the millimetre rect as it was rather than overwriting it with zeros, and the
    // geometry sync below leaves the scene rect as it was.
    QCOMPARE(edit->phyRect(), QRectF(1, 2, 3, 4));
    scene.controlManage()->syncGeometryFromPhy(edit);
    QCOMPARE(edit->boundingRect(), QRectF(0, 0, 100, 20));
}

void TestGraphicsScene::backgroundByPass()
{
    CanvasFixture canvas(QSizeF(20, 10));
    canvas.scene.setBackgroundColor(Qt::red);
    QImage image = render(canvas.scene);
    // (60, 35) is the page centre, (9, 35) is one pixel left of the page edge at x 10, and (2, 2)
    // lies in the margin.
    QCOMPARE(image.pixelColor(60, 35), QColor(Qt::red));
    QVERIFY(isGrey(image.pixel(9, 35))); // the border's outer half
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));

    // A print pass without the background shows neither border nor colour.
    canvas.scene.setBackgroundArmed(false);
    // Only this one render skips the background, as the next paint shows.
    image = render(canvas.scene);
    QCOMPARE(image.pixelColor(60, 35), QColor(Qt::white));
    QCOMPARE(image.pixelColor(9, 35), QColor(Qt::white));

    // The next paint shows them again, here the scanned picture.
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    canvas.scene.setBackgroundImage(picture);
    image = render(canvas.scene);
    // Once set, the picture covers the page in place of the red colour.
    QCOMPARE(image.pixelColor(60, 35), QColor(Qt::blue));
    QVERIFY(isGrey(image.pixel(9, 35)));

    canvas.scene.setDimmed(true);
    image = render(canvas.scene);
    // Dimming brings the blue channel from 255 down to 127.
    QCOMPARE(image.pixelColor(60, 35), QColor(0, 0, 127));
}

QTEST_MAIN(TestGraphicsScene)
#include "tst_graphicsscene.moc"
