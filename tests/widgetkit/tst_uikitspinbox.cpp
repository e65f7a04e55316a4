/*
 * Checks the kit's spin boxes: their range, steps, text format, alignment and font hinting, and
 * that a step arrow is drawn lighter when the value sits at that end of the range. For the arrow
 * check, the widget is rendered with grab, and brightestIn reads the brightest grey inside the
 * rectangle the style gives each step button. init fixes the rem at 12 before every test so that
 * sizes are known.
 */
#include "LenConverter.h"
#include "UIKitDoubleSpinbox.h"
#include "UIKitSpinbox.h"

#include <QStyleOptionSpinBox>
#include <QtTest>

class TestUIKitSpinbox : public QObject
{
    Q_OBJECT

private slots:
    void init() { LenConverter::m_rem = 12; }
    void rangeAndSteps();
    void arrowTurnsGreyAtTheEndOfTheRange_data();
    void arrowTurnsGreyAtTheEndOfTheRange();
};

namespace {
// The brightest grey inside one step button, its edges left out: 0xff where the
// white chevron shows, 0xe4 where the light grey one does (the face is 0xc2).
int brightestIn(UIKitSpinbox &box, const QImage &image, QStyle::SubControl button)
{
    // Filled from the widget and its button symbols so that subControlRect returns the step
    // button's rectangle for this widget's size and style.
    QStyleOptionSpinBox option;
    option.initFrom(&box);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown |
                         QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxFrame;
    option.frame = true;
    option.buttonSymbols = box.buttonSymbols();
    // Each side is shrunk by 2 px to keep the button's edges out of the scan.
    const QRect r = box.style()
                        ->subControlRect(QStyle::CC_SpinBox, &option, button, &box)
                        .adjusted(2, 2, -2, -2);
    int brightest = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            brightest = qMax(brightest, qGray(image.pixel(x, y)));
    return brightest;
}
} // namespace

void TestUIKitSpinbox::rangeAndSteps()
{
    UIKitDoubleSpinbox fraction(0.0, 1.0, 0.05);
    QCOMPARE(fraction.value(), 0.0);
    QCOMPARE(fraction.text(), QString("0.00"));
    fraction.stepUp();
    QCOMPARE(fraction.value(), 0.05);
    // 0.97 + 0.05 would pass the maximum, and the step is expected to stop at 1.0.
    fraction.setValue(0.97);
    fraction.stepUp();
    QCOMPARE(fraction.value(), 1.0);

    UIKitSpinbox whole(1, 100, 5);
    QCOMPARE(whole.value(), 1);
    // Starting from the minimum 1 with step 5, one step gives 6.
    whole.stepBy(1);
    QCOMPARE(whole.value(), 6);
    QCOMPARE(whole.alignment(), Qt::AlignHCenter);
    QCOMPARE(whole.font().hintingPreference(), QFont::PreferVerticalHinting);
}

void TestUIKitSpinbox::arrowTurnsGreyAtTheEndOfTheRange_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("down");
    // At the maximum only the up arrow is expected to be greyed, at the minimum only the down one,
    // and in between both show white.
    QTest::newRow("maximum") << 10 << 0xe4 << 0xff;
    QTest::newRow("minimum") << 0 << 0xff << 0xe4;
    QTest::newRow("between") << 5 << 0xff << 0xff;
}

void TestUIKitSpinbox::arrowTurnsGreyAtTheEndOfTheRange()
{
    QFETCH(int, value);
    QFETCH(int, up);
    QFETCH(int, down);
    UIKitSpinbox box(0, 10, 1);
    // 12 × 6 rem is 144 × 72 px at the rem that init sets.
    box.setRemSize(12, 6);
    box.setValue(value);
    // grab renders the widget into a pixmap without showing it.
    const QImage image = box.grab().toImage();
    QCOMPARE(brightestIn(box, image, QStyle::SC_SpinBoxUp), up);
    QCOMPARE(brightestIn(box, image, QStyle::SC_SpinBoxDown), down);
}

QTEST_MAIN(TestUIKitSpinbox)
#include "tst_uikitspinbox.moc"
