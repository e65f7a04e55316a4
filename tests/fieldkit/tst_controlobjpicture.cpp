/*
 * Tests ControlObjPicture. The tests cover where an image lands in the box for each fill mode,
 * re-encoding content as PNG, how undecodable bytes and unreadable files are handled, renew with
 * and without reset, rotation about the item origin, and hiding in print mode when the print flag
 * is off. Pictures are checked by sampling colours in rendered images.
 */
#include "ControlObjPicture.h"
#include "ObjectImage.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

class TestControlObjPicture : public QObject
{
    Q_OBJECT

private slots:
    void placementPerFillMode_data();
    void placementPerFillMode();
    void contentBecomesPng();
    void undecodableBytesClearThePicture();
    void storedBytesSurviveAMissingFile();
    void userChoiceOfFileReadsIt();
    void renewWithEmptyPresetClears();
    void rotatesAboutItemOrigin();
    void printFlagHidesPictureInPrintOnly();
};

namespace {

QImage solidImage(int w, int h, QColor color)
{
    // Format_RGB32 has no alpha, so the fill is fully opaque.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    return img;
}

bool isRed(const QImage &img, int x, int y)
{
    const QColor c = img.pixelColor(x, y);
    // The bounds are loose so that red pixels from JPEG or scaling still pass.
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// Encodes the image into memory in the named format, such as JPG or PNG.
QByteArray encoded(const QImage &img, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

} // namespace

// A 200 by 100 red image goes into a 100 by 100 box. Keep aspect scales it to 100 by 50 at (1,
// 26), leaving white above it at (50, 10). Stretch fills the whole box. Own size keeps 200 by 100
// from the origin.
void TestControlObjPicture::placementPerFillMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QRect>("target");
    QTest::addColumn<QPoint>("redAt");
    QTest::addColumn<QPoint>("whiteAt");
    QTest::newRow("keep aspect") << int(FILL_KEEP_ASPECT) << QRect(1, 26, 100, 50) << QPoint(50, 50)
                                 << QPoint(50, 10);
    QTest::newRow("stretch") << int(FILL_STRETCH) << QRect(0, 0, 100, 100) << QPoint(50, 10)
                             << QPoint(150, 50);
    // The own size runs past the object and is clipped to it.
    QTest::newRow("own size") << int(FILL_ORIGINAL) << QRect(0, 0, 200, 100) << QPoint(95, 50)
                              << QPoint(150, 50);
}

void TestControlObjPicture::placementPerFillMode()
{
    QFETCH(int, mode);
    QFETCH(QRect, target);
    QFETCH(QPoint, redAt);
    QFETCH(QPoint, whiteAt);
    ControlObjPicture picture;
    picture.setBoundingRect(QRectF(0, 0, 100, 100));
    picture.setImage(solidImage(200, 100, Qt::red));
    picture.setFillMode(Picture_Fill_Mode(mode));
    picture.setPaintMode(PAINT_PRINT);
    QCOMPARE(picture.targetRect(), target);
    const QImage img = renderObject(&picture, QSize(220, 120));
    QVERIFY(isRed(img, redAt.x(), redAt.y()));
    // An exact white match needs the pixel to be untouched wherever the picture does not reach.
    QCOMPARE(img.pixelColor(whiteAt), QColor(Qt::white));
}

void TestControlObjPicture::contentBecomesPng()
{
    ControlObjPicture picture;
    QSignalSpy spy(&picture, &ControlObjPrototype::contentDataChanged);
    picture.setContentData(encoded(solidImage(40, 30, Qt::red), "JPG"));
    // The test expects two contentDataChanged signals from this one setContentData call.
    QCOMPARE(spy.count(), 2);
    const QByteArray content = picture.contentData().toByteArray();
    // Content given as JPEG is stored as PNG, whose signature begins with byte 0x89 and the
    // letters PNG.
    QVERIFY(content.startsWith("\x89PNG"));
    QCOMPARE(QImage::fromData(content).size(), QSize(40, 30));
    QCOMPARE(picture.image().size(), QSize(40, 30));
}

// Bytes that fail to decode clear both the image and the content; the earlier red image is not
// kept.
void TestControlObjPicture::undecodableBytesClearThePicture()
{
    ControlObjPicture picture;
    picture.setImage(solidImage(10, 10, Qt::red));
    picture.setContentData(QByteArray("not an image"));
    QVERIFY(picture.image().isNull());
    QVERIFY(picture.contentData().toByteArray().isEmpty());
}

// restoreImgPath records a path whose file is missing without touching the stored bytes, and the
// stored picture still prints red.
void TestControlObjPicture::storedBytesSurviveAMissingFile()
{
    const QByteArray stored = encoded(solidImage(20, 20, Qt::red), "PNG");
    ControlObjPicture picture;
    picture.setBoundingRect(QRectF(0, 0, 20, 20));
    picture.setContentData(stored);
    picture.restoreImgPath("/nonexistent/logo.png");
    QCOMPARE(picture.imgPath(), QString("/nonexistent/logo.png"));
    QCOMPARE(picture.contentData().toByteArray(), stored);

    // A user's choice of an unreadable file is refused and loses nothing.
    QVERIFY(!picture.setImgPath("/nonexistent/other.png"));
    QCOMPARE(picture.contentData().toByteArray(), stored);
    picture.setPaintMode(PAINT_PRINT);
    QVERIFY(isRed(renderObject(&picture, QSize(20, 20)), 10, 10));
}

// The modified flag is cleared first, so the check shows that setImgPath itself marks the change.
// A JPG on disk is read and stored as PNG.
void TestControlObjPicture::userChoiceOfFileReadsIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("stamp.jpg");
    QVERIFY(solidImage(30, 10, Qt::red).save(path));
    ControlObjPicture picture;
    picture.setIsModified(false);
    QVERIFY(picture.setImgPath(path));
    QVERIFY(picture.isModified());
    QCOMPARE(picture.image().size(), QSize(30, 10));
    QVERIFY(picture.contentData().toByteArray().startsWith("\x89PNG"));
    // An empty path removes the picture (undoing the first choice of a file).
    QVERIFY(picture.setImgPath(QString()));
    QVERIFY(picture.image().isNull());
    QVERIFY(picture.contentData().toByteArray().isEmpty());
}

// By default renew clears the picture to its empty preset. With reset at renew off, renew keeps
// the image.
void TestControlObjPicture::renewWithEmptyPresetClears()
{
    ControlObjPicture picture;
    picture.setImage(solidImage(10, 10, Qt::red));
    picture.renew();
    QVERIFY(picture.image().isNull());
    picture.setImage(solidImage(10, 10, Qt::red));
    picture.setIsResetAtRenew(false);
    picture.renew();
    QVERIFY(!picture.image().isNull());
}

void TestControlObjPicture::rotatesAboutItemOrigin()
{
    // Left half red, right half blue; the object reaches from the origin to the
    // right, so turning about the origin keeps only its upper-left quarter.
    QImage halves = solidImage(100, 100, Qt::blue);
    QPainter(&halves).fillRect(0, 0, 50, 100, Qt::red);
    ControlObjPicture picture;
    picture.setBoundingRect(QRectF(0, -50, 100, 100));
    picture.setFillMode(FILL_STRETCH);
    picture.setImage(halves);
    picture.setPaintMode(PAINT_PRINT);
    // The translation moves item rows y -50..50 onto image rows 0..100.
    QImage img = renderObject(&picture, QSize(100, 100), QTransform::fromTranslate(0, 50));
    QVERIFY(isRed(img, 25, 10));  // unturned: item (25, -40) in the red left half
    QVERIFY(!isRed(img, 75, 10)); // and item (75, -40) in the blue one
    // At 90 degrees a point (x, y) moves to (-y, x). Item (25, 25) therefore comes from (25, -25)
    // in the red half, while (75, 25) and (25, -25) come from outside the picture and stay white.
    picture.setAngle(90);
    img = renderObject(&picture, QSize(100, 100), QTransform::fromTranslate(0, 50));
    QVERIFY(isRed(img, 25, 75));                         // item (25, 25)
    QCOMPARE(img.pixelColor(75, 75), QColor(Qt::white)); // item (75, 25)
    QCOMPARE(img.pixelColor(25, 25), QColor(Qt::white)); // item (25, -25)
}

// In input mode the picture draws even with the print flag off; in print mode that spot stays
// white.
void TestControlObjPicture::printFlagHidesPictureInPrintOnly()
{
    ControlObjPicture picture;
    picture.setBoundingRect(QRectF(0, 0, 50, 50));
    picture.setFillMode(FILL_STRETCH);
    picture.setImage(solidImage(5, 5, Qt::red));
    picture.setIsPrint(false);
    picture.setPaintMode(PAINT_INPUT);
    QVERIFY(isRed(renderObject(&picture, QSize(50, 50)), 25, 25));
    picture.setPaintMode(PAINT_PRINT);
    QCOMPARE(renderObject(&picture, QSize(50, 50)).pixelColor(25, 25), QColor(Qt::white));
}

QTEST_MAIN(TestControlObjPicture)
#include "tst_controlobjpicture.moc"
