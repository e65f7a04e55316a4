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
const QRgb green = qRgb(0x08, 0xa2, 0x74), ringGrey = qRgb(0xbf, 0xbf, 0xbf);
} // namespace

void TestUIKitChoices::checkedIndicatorIsGreen()
{
    UIKitCheckBox box{QString()}; // no text: its anti-aliased greys would blur the count
    box.setIndicatorSz(3.0);
    box.updateStyleSheet();
    QCOMPARE(pixelsOf(box.grab().toImage(), green), 0);
    QVERIFY(pixelsOf(box.grab().toImage(), ringGrey) > 20);
    box.setChecked(true);
    const QImage checked = box.grab().toImage();
    QVERIFY(pixelsOf(checked, green) > 100);
    QCOMPARE(pixelsOf(checked, ringGrey), 0);
}

void TestUIKitChoices::radioIndicatorFollowsState()
{
    UIKitRadioButton radio{QString()};
    radio.setIndicatorSz(3.0);
    radio.updateStyleSheet();
    QVERIFY(pixelsOf(radio.grab().toImage(), ringGrey) > 20);
    radio.setChecked(true);
    QVERIFY(pixelsOf(radio.grab().toImage(), green) > 100);
}

void TestUIKitChoices::separatorLineIsLightGrey()
{
    UIKitSeperateLine line(280);
    const QImage image = line.grab().toImage();
    QCOMPARE(image.size(), QSize(280, 1));
    QCOMPARE(QColor(image.pixel(20, 0)).name(), QString("#e5e5e5"));
    QCOMPARE(QColor(image.pixel(279, 0)).name(), QString("#e5e5e5"));
    QVERIFY(QColor(image.pixel(4, 0)).name() != QString("#e5e5e5"));
}

QTEST_MAIN(TestUIKitChoices)
#include "tst_uikitchoices.moc"
