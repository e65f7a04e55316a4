/*
 * Tests three colour widgets through sent mouse events and grabbed images: the saturation-value
 * square of UIKitColorPicker, the gradient stops and handle of UIKitColorSilder, and the swatches,
 * handles and blended colours of UIKitGradientBar. The send helper keeps the given button held
 * through moves, so drags can be simulated without a real pointer. Several checks trace positions
 * by hand; the picker, for one, maps x from 0 to 188 onto saturation 0 to 1 and y from 0 to 134
 * onto value 1 to 0. The gradient bar places its handles when it paints, so tests grab it before
 * pressing wherever the handle positions matter.
 */
#include "UIKitColorPicker.h"
#include "UIKitColorSilder.h"
#include "UIKitGradientBar.h"

#include <QSignalSpy>
#include <QtTest>

class TestUIKitColorElements : public QObject
{
    Q_OBJECT

private slots:
    void pickerAcceptsItsAreaOnly();
    void pickerMarkerContrasts_data();
    void pickerMarkerContrasts();
    void pickerHueAloneKeepsColour();
    void sliderStopsAndRanges();
    void sliderStopEditing();
    void sliderHandleFollowsValue_data();
    void sliderHandleFollowsValue();
    void barSwatchAsksForPopup();
    void barHandleOverSwatchDrags();
    void barDragLimits();
    void barTooNarrowIgnoresDrags();
    void barColours();
};

namespace {
void send(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    // Release events report no held button, while presses and moves report the given button as
    // held, so a move sent after a press reads as a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    // Moves carry no button of their own.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button,
                  held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
} // namespace

void TestUIKitColorElements::pickerAcceptsItsAreaOnly()
{
    UIKitColorPicker picker(190, 136); // a 188 x 134 square
    QSignalSpy changed(&picker, &UIKitColorPicker::colorChanged);
    // A press at the bottom-right corner of the square gives full saturation and zero value.
    send(&picker, QEvent::MouseButtonPress, QPoint(188, 134));
    QCOMPARE(changed.count(), 1);
    const QColor corner = picker.currentColor();
    QCOMPARE(corner.saturationF(), 1.0);
    QCOMPARE(corner.valueF(), 0.0);
    QCOMPARE(changed.at(0).at(0).value<QColor>(), corner);

    // While pressed, a drag one pixel beyond the square is ignored.
    send(&picker, QEvent::MouseMove, QPoint(189, 134));
    send(&picker, QEvent::MouseMove, QPoint(188, 135));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(picker.currentColor(), corner);

    // Back inside, at the top-left corner, the value is full and the colour stays opaque.
    send(&picker, QEvent::MouseMove, QPoint(0, 0));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(picker.currentColor().valueF(), 1.0);
    QCOMPARE(picker.currentColor().alpha(), 255);

    // Released: moves pick nothing; other buttons never press.
    send(&picker, QEvent::MouseButtonRelease, QPoint(0, 0));
    // This move still reports the left button as held, so the fact that nothing is picked shows
    // the picker keeps track of its own press.
    send(&picker, QEvent::MouseMove, QPoint(50, 50));
    // A right press starts no pick, so the move after it changes nothing.
    send(&picker, QEvent::MouseButtonPress, QPoint(50, 50), Qt::RightButton);
    send(&picker, QEvent::MouseMove, QPoint(60, 60));
    QCOMPARE(changed.count(), 2);
}

void TestUIKitColorElements::pickerMarkerContrasts_data()
{
    QTest::addColumn<int>("value"); // of 255
    QTest::addColumn<bool>("white");
    // 127 / 255 is a value below 0.5, so the ring is drawn white.
    QTest::newRow("127: just under 0.5") << 127 << true;
    QTest::newRow("64") << 64 << true;
    // 128 / 255 is above 0.5, so the ring turns black.
    QTest::newRow("128: just over 0.5") << 128 << false;
    QTest::newRow("217") << 217 << false;
}

// The marker ring is what differs from the square around the colour's
// place: brighter than the square for a white ring, darker for a black one.
void TestUIKitColorElements::pickerMarkerContrasts()
{
    QFETCH(int, value);
    QFETCH(bool, white);
    UIKitColorPicker picker(190, 136); // a 188 x 134 square
    // Hue 0 at half saturation, varying only in value.
    const QColor colour = QColor::fromHsv(0, 128, value);
    picker.setCurrentColor(colour);
    const QImage image = picker.grab().toImage();
    // Where the colour sits: with saturation 128 / 255 and value 127 / 255 this is (qRound(94.4),
    // qRound(67.3)) = (94, 67).
    const QPoint centre(qRound(188 * colour.saturationF()), qRound(134 * (1 - colour.valueF())));
    int difference = 0;
    // Sums, over a 15 × 15 window round the centre, how much lighter or darker each grabbed pixel
    // is than the square's own colour at that point.
    for (int y = centre.y() - 7; y <= centre.y() + 7; ++y)
        for (int x = centre.x() - 7; x <= centre.x() + 7; ++x) {
            const QRgb square = QColor::fromHsvF(0, x / 188.0, (134.0 - y) / 134, 1.0).rgb();
            difference += qGray(image.pixel(x, y)) - qGray(square);
        }
    // The threshold of 500 is summed over the window's 225 pixels.
    QVERIFY2(white ? difference > 500 : difference < -500, qPrintable(QString::number(difference)));
}

void TestUIKitColorElements::pickerHueAloneKeepsColour()
{
    UIKitColorPicker picker(190, 136);
    QSignalSpy changed(&picker, &UIKitColorPicker::colorChanged);
    picker.setCurrentColor(QColor(Qt::red));
    // Changing the hue redraws the square but keeps the chosen colour and emits nothing.
    picker.setCurrentHue(240 / 360.0);
    QCOMPARE(picker.currentColor(), QColor(Qt::red));
    QCOMPARE(changed.count(), 0);
    const QImage image = picker.grab().toImage();
    // The top-right pixel, at full saturation and value, shows the new hue.
    QCOMPARE(QColor(image.pixel(187, 0)).hue(), 240);
}

void TestUIKitColorElements::sliderStopsAndRanges()
{
    UIKitColorSilder hue(166, 16, UIKitColorSilder::Hue);
    QCOMPARE(hue.minimum(), 0);
    QCOMPARE(hue.maximum(), 360);
    QCOMPARE(hue.orientation(), Qt::Horizontal);
    QCOMPARE(hue.size(), QSize(166, 16));
    QVector<int> hues;
    for (const QColor &c : hue.colors())
        hues << c.hue();
    // Seven stops 60 degrees apart, with the last one wrapping back to red.
    QCOMPARE(hues, QVector<int>({0, 60, 120, 180, 240, 300, 0}));
    QCOMPARE(hue.firstColor().rgba(), QColor(Qt::red).rgba());
    QCOMPARE(hue.lastColor().rgba(), QColor(Qt::red).rgba());

    UIKitColorSilder alpha(166, 16, UIKitColorSilder::Alpha);
    QCOMPARE(alpha.maximum(), 255);
    // One stop for each alpha value from 0 to 255, all of them black.
    QCOMPARE(alpha.colors().size(), 256);
    QCOMPARE(alpha.firstColor(), QColor(0, 0, 0, 0));
    QCOMPARE(alpha.colors().at(128), QColor(0, 0, 0, 128));
    QCOMPARE(alpha.lastColor(), QColor(Qt::black));
    const QGradientStops stops = alpha.gradient().stops();
    QCOMPARE(stops.size(), 256);
    QCOMPARE(stops.last().first, 1.0);
    // Stretch mode scales the gradient to whatever size the slider is painted at.
    QCOMPARE(alpha.gradient().coordinateMode(), QGradient::StretchToDeviceMode);
}

void TestUIKitColorElements::sliderStopEditing()
{
    UIKitColorSilder slider(166, 16, UIKitColorSilder::Hue);
    // On this slider, setting the first colour leaves only that one colour.
    slider.setFirstColor(Qt::white);
    QCOMPARE(slider.colors(), QVector<QColor>{QColor(Qt::white)});
    slider.setLastColor(Qt::blue);
    QCOMPARE(slider.colors(), QVector<QColor>({Qt::white, Qt::blue}));
    // An empty list gives invalid first and last colours.
    slider.setColors({});
    QVERIFY(!slider.firstColor().isValid());
    QVERIFY(!slider.lastColor().isValid());
}

void TestUIKitColorElements::sliderHandleFollowsValue_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("left");
    QTest::newRow("0 of 360") << 0 << 360 << 0 << 0;
    // The handle's left edge travels over 154 pixels, so 180 / 360 × 154 = 77.
    QTest::newRow("180 of 360") << 0 << 360 << 180 << 77;
    QTest::newRow("360 of 360") << 0 << 360 << 360 << 154;
    // A range of zero width puts the handle at 0.
    QTest::newRow("empty range") << 5 << 5 << 5 << 0;
}

void TestUIKitColorElements::sliderHandleFollowsValue()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, left);
    UIKitColorSilder slider(166, 16, UIKitColorSilder::Hue);
    slider.setRange(minimum, maximum);
    slider.setValue(value);
    const QImage image = slider.grab().toImage();
    // The handle's white face, 7 pixels wide, over the saturated hue gradient.
    QCOMPARE(image.pixel(left + 3, 7), qRgb(255, 255, 255));
    // The pixel 12 along lies past the handle's face.
    QVERIFY(image.pixel(left + 12, 7) != qRgb(255, 255, 255));
}

void TestUIKitColorElements::barSwatchAsksForPopup()
{
    UIKitGradientBar bar(200, 20);
    bar.grab(); // a paint places the handles on the bar
    QSignalSpy popup(&bar, &UIKitGradientBar::colorPopupRequest);
    send(&bar, QEvent::MouseButtonPress, QPoint(5, 10));
    QCOMPARE(popup.count(), 1);
    // The popup point for the start swatch, in global coordinates, comes with its white colour.
    QCOMPARE(popup.at(0).at(0).toPoint(), bar.mapToGlobal(QPoint(9, 18)));
    QCOMPARE(popup.at(0).at(1).value<QColor>(), QColor(Qt::white));
    QCOMPARE(bar.selectedSide(), UIKitGradientBar::StartSide);

    // A right press on the end swatch also asks for a popup, with black, and selects the end side.
    send(&bar, QEvent::MouseButtonPress, QPoint(185, 10), Qt::RightButton);
    QCOMPARE(popup.count(), 2);
    QCOMPARE(popup.at(1).at(0).toPoint(), bar.mapToGlobal(QPoint(182, 17)));
    QCOMPARE(popup.at(1).at(1).value<QColor>(), QColor(Qt::black));
    QCOMPARE(bar.selectedSide(), UIKitGradientBar::EndSide);
}

void TestUIKitColorElements::barHandleOverSwatchDrags()
{
    UIKitGradientBar bar(200, 20); // never painted: both handles lie over the start swatch
    QSignalSpy popup(&bar, &UIKitGradientBar::colorPopupRequest);
    QSignalSpy start(&bar, &UIKitGradientBar::selectedStartColor);
    // The press hits a handle lying on the swatch, so it drags the handle instead of asking for a
    // popup.
    send(&bar, QEvent::MouseButtonPress, QPoint(5, 10));
    // 69 of the bar's 138 pixels is halfway, so the value becomes 50.
    send(&bar, QEvent::MouseMove, QPoint(28 + 69, 10));
    QCOMPARE(popup.count(), 0);
    QCOMPARE(start.count(), 1);
    QCOMPARE(bar.startValue(), 50);
}

void TestUIKitColorElements::barDragLimits()
{
    UIKitGradientBar bar(200, 20); // bar from x 28, 138 wide
    bar.setStartValue(30);
    bar.setEndValue(70);
    bar.grab();

    // Presses a handle, sweeps the pointer from -300 to 500 and records the value after every
    // move, then releases and repaints so the handles move to their new places.
    const auto sweep = [&bar](QPoint press, auto value) {
        send(&bar, QEvent::MouseButtonPress, press);
        QList<int> seen;
        for (int x = -300; x <= 500; ++x) {
            send(&bar, QEvent::MouseMove, QPoint(x, 10));
            seen << value();
        }
        send(&bar, QEvent::MouseButtonRelease, press);
        bar.grab();
        return seen;
    };
    // Start handle: centre at 0.3 x 138 + 19 + 9 + 1 = 70.
    QList<int> starts = sweep(QPoint(70, 10), [&bar] { return bar.startValue(); });
    QCOMPARE(*std::min_element(starts.begin(), starts.end()), 0);
    // The start handle stops one short of the end value of 70, and it stays at 0 left of the bar.
    QCOMPARE(*std::max_element(starts.begin(), starts.end()), 69);
    // The last move, far to the right, leaves the handle at its upper limit.
    QCOMPARE(starts.last(), 69);
    // End handle: centre at 0.7 x 138 + 19 + 9 + 1 = 125.
    bar.setStartValue(20);
    bar.grab();
    QList<int> ends = sweep(QPoint(125, 10), [&bar] { return bar.endValue(); });
    // With the start at 20 the end handle stops at 21, and it reaches 100 on the right.
    QCOMPARE(*std::min_element(ends.begin(), ends.end()), 21);
    QCOMPARE(*std::max_element(ends.begin(), ends.end()), 100);
    QCOMPARE(ends.last(), 100);
    // A point less than one step left of the bar still gives 0.
    bar.setStartValue(10);
    bar.grab();
    send(&bar, QEvent::MouseButtonPress, QPoint(43, 10));
    // 27 is one pixel before the bar's start at 28, and one step is 138 / 100 = 1.38 pixels.
    send(&bar, QEvent::MouseMove, QPoint(27, 10));
    QCOMPARE(bar.startValue(), 0);
}

void TestUIKitColorElements::barTooNarrowIgnoresDrags()
{
    UIKitGradientBar bar(40, 20); // no room left for the bar between the swatches
    QSignalSpy start(&bar, &UIKitGradientBar::selectedStartColor);
    // Presses over the start swatch, then drags across it and beyond.
    send(&bar, QEvent::MouseButtonPress, QPoint(3, 5));
    for (int x = -50; x <= 50; x += 5)
        send(&bar, QEvent::MouseMove, QPoint(x, 5));
    QCOMPARE(start.count(), 0);
    // The value stays at its initial 50, and nothing is emitted.
    QCOMPARE(bar.startValue(), 50);
    // The bar is still painted at this width after the drags.
    bar.grab();
}

void TestUIKitColorElements::barColours()
{
    UIKitGradientBar bar(200, 20);
    // Halfway from white to black reads 127 in each channel.
    QCOMPARE(bar.colorAt(50), QColor(127, 127, 127, 255));
    QCOMPARE(bar.colorAt(0), QColor(Qt::white));
    QCOMPARE(bar.colorAt(100), QColor(Qt::black));

    QSignalSpy start(&bar, &UIKitGradientBar::selectedStartColor);
    QSignalSpy end(&bar, &UIKitGradientBar::selectedEndColor);
    // The start signal carries (127, 0, 0), halfway from the new red towards the black end, not
    // the red itself.
    bar.setStartColor(QColor(255, 0, 0));
    QCOMPARE(start.count(), 1);
    QCOMPARE(start.at(0).at(0).value<QColor>(), QColor(127, 0, 0));
    bar.setEndColor(QColor(0, 0, 255));
    // The end signal carries the blue itself.
    QCOMPARE(end.at(0).at(0).value<QColor>(), QColor(0, 0, 255));
    // startColor() returns the colour as it was set.
    QCOMPARE(bar.startColor(), QColor(255, 0, 0));
}

QTEST_MAIN(TestUIKitColorElements)
#include "tst_uikitcolorelements.moc"
