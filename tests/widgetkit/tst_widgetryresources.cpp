// The library's pictures load from its own resources (through the SVG plug-in
// where they are drawings); the checkerboard is exact.
#include "LenConverter.h"

#include <QImage>
#include <QtTest>

class TestWidgetryResources : public QObject
{
    Q_OBJECT

private slots:
    void picturesLoad_data();
    void picturesLoad();
    void alphaTextureIsExact();
};

// One row per picture, tagged with its resource path.
void TestWidgetryResources::picturesLoad_data()
{
    QTest::addColumn<QString>("path");
    for (const char *path :
         {":/Check/images/uncheck.svg", ":/Check/images/uncheck_hover.svg",
          ":/Check/images/check.svg", ":/Radio/images/radio_unchecked.svg",
          ":/Radio/images/radio_unchecked_hover.svg", ":/Radio/images/radio_unchecked_press.svg",
          ":/Radio/images/radio_checked.svg", ":/SpinboxArrow/images/arrow_up.svg",
          ":/SpinboxArrow/images/arrow_down.svg", ":/SpinboxArrow/images/arrow_up_disabled.svg",
          ":/SpinboxArrow/images/arrow_down_disabled.svg",
          ":/SeperateLine/images/seperate_line.svg", ":/Expandable/images/expanded.svg",
          ":/Expandable/images/unexpanded.svg", ":/Color/images/color_picker.svg",
          ":/Color/images/plus.svg", ":/Color/images/alpha_texture.png"})
        QTest::newRow(path) << QString(path);
}

void TestWidgetryResources::picturesLoad()
{
    QFETCH(QString, path);
    LenConverter::rem(); // the library is loaded, and its resources with it
    // A null image means the path was not found or could not be decoded.
    QVERIFY(!QImage(path).isNull());
}

void TestWidgetryResources::alphaTextureIsExact()
{
    // Converting to ARGB32 makes pixel() return unpremultiplied values that can be compared with
    // qRgba, whatever format the file decodes to.
    const QImage texture =
        QImage(":/Color/images/alpha_texture.png").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(texture.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Four 8×8 squares: where x and y fall in the same half the grey is 0x66, otherwise
            // 0x99. For example, (3, 12) is 0x99. Every pixel has alpha 127.
            const int grey = (x < 8) == (y < 8) ? 0x66 : 0x99;
            QCOMPARE(texture.pixel(x, y), qRgba(grey, grey, grey, 127));
        }
}

QTEST_MAIN(TestWidgetryResources)
#include "tst_widgetryresources.moc"
