/*
 * Tests the screen colour pick window and its magnifier panel, with a grabber function injected so
 * that the window works over a known pixmap rather than the real screen. halves() gives red at x
 * below 100 and blue from 100 to 199. pickOver builds the pick window over such a grab, moves the
 * pointer and forces a paint before each check. The panel tests create PaintMouseRect directly
 * inside a 1000 × 800 window to check its colour, its texts and its placement. The grabber is set
 * through a static call and is shared by every test, so cleanup clears it after each one.
 */
#include "PaintMouseRect.h"
#include "Screenshot.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

class TestScreenshot : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test, so a grab injected by pickOver is not fed to the next test.
    void cleanup() { Screenshot::setGrabber(nullptr); }
    void panelShowsColourAndTexts();
    void panelKeepsClearOfPointer_data();
    void panelKeepsClearOfPointer();
    void leftClickAndAltReport();
    void rightClickAndOtherKeysDoNothing();
    void escapeClosesWithoutColour();
    void pointerOutsideGrabKeepsLastColour();
    void emptyGrabReportsNothing();
};

namespace {
// A grab whose left half is red and right half blue, 200 pixels wide.
QPixmap halves()
{
    QPixmap p(200, 100);
    p.fill(Qt::blue);
    // The temporary QPainter is destroyed at the end of this statement, which finishes the fill
    // before the pixmap is returned.
    QPainter(&p).fillRect(0, 0, 100, 100, Qt::red);
    return p;
}

void send(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton)
{
    // The same button is passed as both the event's button and its held buttons; the default
    // NoButton suits moves.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The pick window over an injected grab, the pointer moved to pos and painted.
std::unique_ptr<Screenshot> pickOver(const QPixmap &grab, QPoint pos)
{
    // The lambda ignores the requested rectangle and returns the captured pixmap, so every grab
    // the window makes gives the same picture.
    Screenshot::setGrabber([grab](const QRect &) { return grab; });
    auto shot = std::make_unique<Screenshot>();
    // Gives nullptr when the window is not exposed in time.
    if (!QTest::qWaitForWindowExposed(shot.get()))
        return nullptr;
    send(shot.get(), QEvent::MouseMove, pos);
    // Paints the panel synchronously, so the panel is painted for the new pointer position before
    // the caller reads panel()->color().
    shot->panel()->repaint();
    return shot;
}
} // namespace

void TestScreenshot::panelShowsColourAndTexts()
{
    QWidget window;
    window.resize(1000, 800);
    auto white = std::make_shared<QPixmap>(50, 50);
    white->fill(Qt::white);
    // The panel shares ownership of the 50 × 50 white pixmap it shows.
    PaintMouseRect panel(white, &window);
    // A pointer at (10, 10) lies well inside the white pixmap, so the picked colour is white.
    panel.onPostionChange(10, 10);
    const QImage shown = panel.grab().toImage();
    QCOMPARE(panel.color(), QColor(Qt::white));
    QCOMPARE(shown.pixel(50, 30), qRgb(255, 255, 255));
    // The top-left corner is expected in dark green, apart from the white colour shown at (50,
    // 30).
    QCOMPARE(shown.pixel(0, 0), QColor(Qt::darkGreen).rgb());

    // The text strip below the colour, drawn again from the expected texts.
    QImage expected = shown.copy(0, 61, 110, 35);
    // Fills the strip with a background pixel sampled away from the text, so that only the redrawn
    // texts add detail.
    expected.fill(shown.pixel(107, 93));
    // The dots per metre match the panel's logical DPI, so a point-sized font draws at the same
    // pixel size as on the panel.
    expected.setDotsPerMeterX(qRound(panel.logicalDpiX() / 0.0254));
    expected.setDotsPerMeterY(qRound(panel.logicalDpiY() / 0.0254));
    QPainter painter(&expected);
    painter.setFont(panel.font());
    painter.setPen(Qt::white);
    // The baselines sit 24 and 7 pixels above the panel's 96-pixel bottom and are moved up by the
    // strip's top at 61.
    painter.drawText(QPoint(6, 96 - 24 - 61), "RGB:(255,255,255)");
    painter.drawText(QPoint(6, 96 - 7 - 61), "CMY:(0,0,0)");
    painter.end();
    // Compares columns 1 to 108 and rows 61 to 94, which leaves out the outermost column on each
    // side and the last row.
    QCOMPARE(shown.copy(1, 61, 108, 34), expected.copy(1, 0, 108, 34));
}

void TestScreenshot::panelKeepsClearOfPointer_data()
{
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPoint>("panel");
    // The panel is 110 × 96. When there is room it sits 4 pixels right of and 26 pixels below the
    // pointer, so (10, 10) gives (14, 36).
    QTest::newRow("room right and below") << QPoint(10, 10) << QPoint(14, 36);
    // Near the right and bottom edges it goes to the other side: 950 - 110 - 4 = 836 and 750 - 96
    // - 26 = 628.
    QTest::newRow("near right and bottom") << QPoint(950, 750) << QPoint(836, 628);
    // Only x flips here, 900 - 114 = 786, while y keeps the 26-pixel offset.
    QTest::newRow("near right only") << QPoint(900, 10) << QPoint(786, 36);
}

void TestScreenshot::panelKeepsClearOfPointer()
{
    QFETCH(QPoint, pointer);
    QFETCH(QPoint, panel);
    QWidget window;
    window.resize(1000, 800);
    // An empty pixmap is enough, since only the placement is checked.
    PaintMouseRect rect(std::make_shared<QPixmap>(), &window);
    QCOMPARE(rect.size(), QSize(110, 96));
    rect.onPostionChange(pointer.x(), pointer.y());
    QCOMPARE(rect.pos(), panel);
}

void TestScreenshot::leftClickAndAltReport()
{
    // x = 150 lies in the blue right half of the grab.
    auto shot = pickOver(halves(), QPoint(150, 50));
    QSignalSpy colour(shot.get(), &Screenshot::screenColor);
    QVERIFY(shot->isVisible());
    // A left press reports the colour under the pointer once and hides the window.
    send(shot.get(), QEvent::MouseButtonPress, QPoint(150, 50), Qt::LeftButton);
    QCOMPARE(colour.count(), 1);
    QCOMPARE(colour.at(0).at(0).value<QColor>(), QColor(Qt::blue));
    QVERIFY(!shot->isVisible());

    auto alt = pickOver(halves(), QPoint(20, 50));
    QSignalSpy altColour(alt.get(), &Screenshot::screenColor);
    // Alt reports the colour in the same way as a left click, here from the red half at x = 20.
    QTest::keyClick(alt.get(), Qt::Key_Alt);
    QCOMPARE(altColour.count(), 1);
    QCOMPARE(altColour.at(0).at(0).value<QColor>(), QColor(Qt::red));
    QVERIFY(!alt->isVisible());
}

void TestScreenshot::rightClickAndOtherKeysDoNothing()
{
    auto shot = pickOver(halves(), QPoint(150, 50));
    QSignalSpy colour(shot.get(), &Screenshot::screenColor);
    send(shot.get(), QEvent::MouseButtonPress, QPoint(150, 50), Qt::RightButton);
    // Neither a right press nor an ordinary key should report a colour or close the window.
    QTest::keyClick(shot.get(), Qt::Key_A);
    QCOMPARE(colour.count(), 0);
    QVERIFY(shot->isVisible());
}

void TestScreenshot::escapeClosesWithoutColour()
{
    auto shot = pickOver(halves(), QPoint(150, 50));
    QSignalSpy colour(shot.get(), &Screenshot::screenColor);
    // QPointer becomes null if the window is deleted, so it shows whether a deferred delete ran.
    QPointer<Screenshot> guard(shot.get());
    QTest::keyClick(shot.get(), Qt::Key_Escape);
    QCOMPARE(colour.count(), 0);
    QVERIFY(!shot->isVisible());
    // Flushes pending deferred deletions, so any deleteLater queued by closing would take effect
    // before the guard is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard); // closing does not delete it
}

void TestScreenshot::pointerOutsideGrabKeepsLastColour()
{
    auto shot = pickOver(halves(), QPoint(20, 20));
    QCOMPARE(shot->panel()->color(), QColor(Qt::red));
    // (400, 300) lies outside the 200 × 100 grab, so no new colour can be read there.
    send(shot.get(), QEvent::MouseMove, QPoint(400, 300));
    shot->panel()->repaint();
    QCOMPARE(shot->panel()->color(), QColor(Qt::red));
    QSignalSpy colour(shot.get(), &Screenshot::screenColor);
    send(shot.get(), QEvent::MouseButtonPress, QPoint(400, 300), Qt::LeftButton);
    // A press outside the grab still reports the last colour read inside it.
    QCOMPARE(colour.at(0).at(0).value<QColor>(), QColor(Qt::red));
}

void TestScreenshot::emptyGrabReportsNothing()
{
    // A null pixmap gives nothing to read, so the panel's colour stays invalid.
    auto shot = pickOver(QPixmap(), QPoint(20, 20));
    QSignalSpy colour(shot.get(), &Screenshot::screenColor);
    QVERIFY(!shot->panel()->color().isValid());
    // A press or Alt still closes the window, but no colour is reported.
    send(shot.get(), QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton);
    QCOMPARE(colour.count(), 0);
    QVERIFY(!shot->isVisible());

    auto alt = pickOver(QPixmap(), QPoint(20, 20));
    QSignalSpy altColour(alt.get(), &Screenshot::screenColor);
    QTest::keyClick(alt.get(), Qt::Key_Alt);
    QCOMPARE(altColour.count(), 0);
    QVERIFY(!alt->isVisible());
}

QTEST_MAIN(TestScreenshot)
#include "tst_screenshot.moc"
