/*
 * Tests the painted colours of UIKitCheckBox, UIKitRadioButton and UIKitSeperateLine by counting
 * pixels in grabbed images. pixelsOf counts exact RGB matches. pixelsNear counts matches within 8
 * per channel, which allows for blended edges. Indicator sizes are in rem and become pixels
 * through LenConverter::m_rem, which init sets to 12 before each test.
 */
#include "LenConverter.h"
#include "UIKitCheckBox.h"
#include "UIKitRadioButton.h"
#include "UIKitSeperateLine.h"

#include <QtTest>

class TestUIKitChoices : public QObject
{
    Q_OBJECT

private slots:
    void init() { LenConverter::m_rem = 12; }
    void checkedIndicatorIsGreen();
    void checkedIndicatorShowsItsGreenAtItsOwnSize_data();
    void checkedIndicatorShowsItsGreenAtItsOwnSize();
    void radioIndicatorFollowsState();
    void separatorLineIsLightGrey();
};

namespace {
int pixelsOf(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) | 0xff000000) == colour;
    return n;
}
// Pixels within 8 per channel of the colour.
int pixelsNear(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Alpha is not checked, and the bound of 8 is inclusive.
            n += qAbs(qRed(p) - qRed(colour)) <= 8 && qAbs(qGreen(p) - qGreen(colour)) <= 8 &&
                 qAbs(qBlue(p) - qBlue(colour)) <= 8;
        }
    }
    return n;
}
const QRgb green = qRgb(0x08, 0xa2, 0x74), ringGrey = qRgb(0xbf, 0xbf, 0xbf);
} // namespace

void TestUIKitChoices::checkedIndicatorIsGreen()
{
    UIKitCheckBox box{QString()}; // no text: its anti-aliased greys would blur the count
    // 3 rem is 36 pixels at rem 12, which is large enough for the pixel counts below.
    box.setIndicatorSz(3.0);
    // Applies the new size to the style sheet before grabbing.
    box.updateStyleSheet();
    // Unchecked, the indicator shows no green, only the grey ring.
    QCOMPARE(pixelsOf(box.grab().toImage(), green), 0);
    QVERIFY(pixelsOf(box.grab().toImage(), ringGrey) > 20);
    box.setChecked(true);
    const QImage checked = box.grab().toImage();
    QVERIFY(pixelsOf(checked, green) > 100);
    // Checked, the grey ring is gone and green takes its place.
    QCOMPARE(pixelsOf(checked, ringGrey), 0);
}

void TestUIKitChoices::checkedIndicatorShowsItsGreenAtItsOwnSize_data()
{
    QTest::addColumn<int>("rem");
    // The indicator at its default size is 15 pixels wide at rem 12 and 13 at rem 10.
    QTest::newRow("rem 12, 15 pixels") << 12;
    QTest::newRow("rem 10, 13 pixels") << 10;
}

// At the size the program shows it the tick and its frame are green, not a
// pale blend of green and white.
void TestUIKitChoices::checkedIndicatorShowsItsGreenAtItsOwnSize()
{
    QFETCH(int, rem);
    LenConverter::m_rem = rem;
    UIKitCheckBox box{QString()};
    box.setChecked(true);
    // The indicator's side in pixels, converted from its rem size.
    const int side = LenConverter::remToPx(box.indicatorSz());
    const QImage image = box.grab().toImage();
    // At least a third of the side squared must be near the green: 15 × 15 / 3 = 75 pixels at rem
    // 12, and 169 / 3 = 56 at rem 10.
    QVERIFY2(pixelsNear(image, green) >= side * side / 3,
             qPrintable(QString::number(pixelsNear(image, green))));
}

void TestUIKitChoices::radioIndicatorFollowsState()
{
    UIKitRadioButton radio{QString()};
    radio.setIndicatorSz(3.0);
    radio.updateStyleSheet();
    // The radio button behaves like the check box: a grey ring when unchecked, green when checked.
    QVERIFY(pixelsOf(radio.grab().toImage(), ringGrey) > 20);
    radio.setChecked(true);
    QVERIFY(pixelsOf(radio.grab().toImage(), green) > 100);
}

void TestUIKitChoices::separatorLineIsLightGrey()
{
    UIKitSeperateLine line(280);
    const QImage image = line.grab().toImage();
    // The line is 280 pixels wide and one pixel high.
    QCOMPARE(image.size(), QSize(280, 1));
    QCOMPARE(QColor(image.pixel(20, 0)).name(), QString("#e5e5e5"));
    QCOMPARE(QColor(image.pixel(279, 0)).name(), QString("#e5e5e5"));
    // The first few pixels are not in the line's grey, so the line starts further in.
    QVERIFY(QColor(image.pixel(4, 0)).name() != QString("#e5e5e5"));
}

QTEST_MAIN(TestUIKitChoices)
#include "tst_uikitchoices.moc"
