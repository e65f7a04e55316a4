/*
 * Tests the colour popup by driving its child widgets and checking that each change emits
 * colorChanged exactly once and leaves every element agreeing with currentColor. PopupParts builds
 * a popup and finds its picker, sliders, edits, well and eyedropper button by type. Data-driven
 * rows pass a Change callable that acts on those parts. The eyedropper tests install a fake
 * Screenshot grabber so the pick window samples a known pixmap, and cleanup clears it after each
 * test. init sets LenConverter::m_rem to 12 before every test, and the pixel sizes checked below
 * are taken at that value.
 */
#include "LenConverter.h"
#include "PaintMouseRect.h"
#include "Screenshot.h"
#include "UIKitButton.h"
#include "UIKitColorPicker.h"
#include "UIKitColorPopup.h"
#include "UIKitColorSilder.h"
#include "UIKitColorWell.h"
#include "UIKitLineEdit.h"

#include <QGraphicsEffect>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

// Forward declared because Change names PopupParts before the struct is defined.
struct PopupParts;
using Change = std::function<void(PopupParts &)>;
// Registers the callable type so QTest::addColumn<Change> and QFETCH can carry it as a data
// column.
Q_DECLARE_METATYPE(Change)

// The popup's elements, found by kind in the order they are built.
struct PopupParts
{
    // Declared first so that it is built first. The finders below run in declaration order and
    // search this popup, so moving it down would make them search an unbuilt object.
    UIKitColorPopup popup{QColor(10, 20, 30, 40)};
    UIKitColorPicker *picker = popup.findChild<UIKitColorPicker *>();
    // findChildren returns children in creation order, so index 0 is the hue slider and index 1 is
    // the alpha slider; reordering construction inside the popup would swap them here.
    UIKitColorSilder *hue = popup.findChildren<UIKitColorSilder *>().at(0);
    UIKitColorSilder *alpha = popup.findChildren<UIKitColorSilder *>().at(1);
    QList<UIKitLineEdit *> edits = popup.findChildren<UIKitLineEdit *>(); // hex, R, G, B, A
    UIKitColorWell *well = popup.findChild<UIKitColorWell *>();
    // Direct children only, so the well's own button (the plus button used in
    // plusStoresColourInFirstCell) is not picked up instead of the eyedropper.
    UIKitButton *eyedropper = popup.findChild<UIKitButton *>(QString(), Qt::FindDirectChildrenOnly);

    // Sets the starting colour through setCurrentColor so every element shows it before a test
    // acts; setCurrentColorEmitsNothing shows this call adds nothing to a spy.
    PopupParts() { popup.setCurrentColor(QColor(10, 20, 30, 40)); }

    // What every element shows agrees with the current colour.
    void verifyInLine() const
    {
        const QColor c = popup.currentColor();
        // name() gives "#rrggbb" and mid(1) drops the '#'; for (10, 20, 30) the edit must read
        // "0a141e", and the alpha channel is not part of it.
        QCOMPARE(edits.at(0)->text(), c.name().mid(1));
        // An emptied edit stays empty and counts as 0.
        QCOMPARE(edits.at(1)->text().toInt(), c.red());
        QCOMPARE(edits.at(2)->text().toInt(), c.green());
        QCOMPARE(edits.at(3)->text().toInt(), c.blue());
        QCOMPARE(edits.at(4)->text().toInt(), c.alpha());
        QCOMPARE(alpha->value(), int(c.alphaF() * 255));
        // QColor reports a hue of -1 for achromatic colours such as greys, so the hue slider is
        // only checked when a hue exists.
        if (c.hsvHueF() >= 0)
            QCOMPARE(hue->value(), int(c.hsvHueF() * 360));
    }
};

class TestUIKitColorPopup : public QObject
{
    Q_OBJECT

private slots:
    // Every size below assumes 12 px per rem; remExpandHeightSetsFrameAtOnce in the other suite
    // shows that other values change the pixel results.
    void init() { LenConverter::m_rem = 12; }
    // Clears any grabber installed by the eyedropper tests, so a later test does not sample a
    // leftover pixmap.
    void cleanup() { Screenshot::setGrabber(nullptr); }
    void opensBelowOrAboveAnchor_data();
    void opensBelowOrAboveAnchor();
    void eachChangeReportsOnceAndSyncs_data();
    void eachChangeReportsOnceAndSyncs();
    void editsStayLive();
    void shortHexChangesNothing();
    void plusStoresColourInFirstCell();
    void setCurrentColorEmitsNothing();
    void greyOpensAtHueZero();
    void eyedropperReportsPixelUnderPointer();
    void escapedPickIsFreedByTheNextOne();
};

namespace {
// Sends one synchronous left-button press with no release. The global position is mapped from the
// widget, so handlers that read either coordinate see the same point.
void press(QWidget *w, QPoint pos)
{
    QMouseEvent e(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Finds the eyedropper's pick window among visible top-level widgets and returns null when none is
// open. The Escape checks rely on that null.
Screenshot *openPickWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *shot = qobject_cast<Screenshot *>(w))
            if (shot->isVisible())
                return shot;
    return nullptr;
}
} // namespace

void TestUIKitColorPopup::opensBelowOrAboveAnchor_data()
{
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("arrowOnTop");
    // A 600 px screen fits the 358 px popup under y 100 (100 + 358 = 458), so its top sits at the
    // anchor's y with the arrow on top.
    QTest::newRow("room below") << QPoint(400, 100) << QPoint(225, 100) << true;
    // At y 500 there is no room below (500 + 358 > 600), so the popup goes above: 133 + 358 = 491,
    // ending above the anchor. x is 225 in both rows, so flipping does not move it sideways.
    QTest::newRow("near the bottom") << QPoint(400, 500) << QPoint(225, 133) << false;
}

// Alpha tells the bubble from the transparent window around it.
void TestUIKitColorPopup::opensBelowOrAboveAnchor()
{
    QFETCH(QPoint, anchor);
    QFETCH(QPoint, position);
    QFETCH(bool, arrowOnTop);
    // The expected positions only hold on a 600 px tall primary screen, so any other screen fails
    // here rather than at the position check.
    QVERIFY(QGuiApplication::primaryScreen()->size().height() == 600);
    UIKitColorPopup popup(Qt::red);
    popup.showColorPopup(anchor, Qt::red);
    QCOMPARE(popup.size(), QSize(218, 358));
    QCOMPARE(popup.pos(), position);

    // The drop shadow stays out of an offscreen render; the bubble alone is drawn.
    QVERIFY(popup.graphicsEffect());
    popup.graphicsEffect()->setEnabled(false);
    QImage image(popup.size(), QImage::Format_ARGB32_Premultiplied);
    // Starting from full transparency and rendering with DrawChildren but not DrawWindowBackground
    // keeps the window's transparent margin at alpha 0, so only the painted bubble reads opaque.
    image.fill(Qt::transparent);
    popup.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const int h = popup.height();
    const auto opaque = [&image](int x, int y) { return qAlpha(image.pixel(x, y)) == 255; };
    // x 175 hits the arrow when it is on top and the body when the arrow is below, so the pixel is
    // opaque either way. x 150 is just beside the arrow, which tells the two layouts apart.
    QVERIFY(opaque(175, 10));                  // inside the arrow, or the body
    QCOMPARE(opaque(150, 10), !arrowOnTop);    // beside the arrow, or the body's top
    QCOMPARE(opaque(175, h - 4), !arrowOnTop); // inside the arrow below the body
    // Below the body and beside the arrow is margin in both layouts.
    QCOMPARE(opaque(150, h - 4), false);
    QVERIFY(opaque(100, 150));
}

void TestUIKitColorPopup::eachChangeReportsOnceAndSyncs_data()
{
    QTest::addColumn<Change>("change");
    // Hue, alpha and square presses have no fixed expected colour, so those rows pass an invalid
    // QColor and are checked only for one signal and agreeing elements.
    QTest::addColumn<QColor>("expected"); // invalid: checked through the elements only

    QTest::newRow("hue") << Change([](PopupParts &p) { p.hue->setValue(120); }) << QColor();
    QTest::newRow("alpha") << Change([](PopupParts &p) { p.alpha->setValue(200); }) << QColor();
    QTest::newRow("square") << Change([](PopupParts &p) { press(p.picker, QPoint(0, 0)); })
                            << QColor();
    QTest::newRow("R") << Change([](PopupParts &p) { p.edits.at(1)->setText("200"); })
                       << QColor(200, 20, 30, 40);
    QTest::newRow("G") << Change([](PopupParts &p) { p.edits.at(2)->setText("0"); })
                       << QColor(10, 0, 30, 40);
    QTest::newRow("B") << Change([](PopupParts &p) { p.edits.at(3)->setText(""); })
                       << QColor(10, 20, 0, 40);
    QTest::newRow("A") << Change([](PopupParts &p) { p.edits.at(4)->setText("255"); })
                       << QColor(10, 20, 30, 255);
    // Six hex digits replace only RGB: 0a, 0b and 0c give (10, 11, 12), and alpha stays at 40.
    QTest::newRow("hex") << Change([](PopupParts &p) { p.edits.at(0)->setText("0a0b0c"); })
                         << QColor(10, 11, 12, 40);
    // The well cell under (9, 9) holds this colour when nothing has been stored;
    // plusStoresColourInFirstCell shows it moving one cell right after a store.
    QTest::newRow("well cell") << Change([](PopupParts &p) { press(p.well, QPoint(9, 9)); })
                               << QColor("#b60e2e");
}

void TestUIKitColorPopup::eachChangeReportsOnceAndSyncs()
{
    QFETCH(Change, change);
    QFETCH(QColor, expected);
    PopupParts p;
    QSignalSpy changed(&p.popup, &UIKitColorPopup::colorChanged);
    change(p);
    QCOMPARE(changed.count(), 1);
    // The signal's argument must be the colour the popup now holds, not an earlier value.
    QCOMPARE(changed.at(0).at(0).value<QColor>(), p.popup.currentColor());
    if (expected.isValid())
        QCOMPARE(p.popup.currentColor().rgba(), expected.rgba());
    p.verifyInLine();
}

void TestUIKitColorPopup::editsStayLive()
{
    PopupParts p;
    QSignalSpy changed(&p.popup, &UIKitColorPopup::colorChanged);
    // Four programmatic changes follow, each expected to emit exactly once. Edits stay connected
    // after a change made elsewhere, and a later hex edit overrides the hue slider's change.
    p.edits.at(0)->setText("ff0000");
    p.edits.at(2)->setText("128");
    p.hue->setValue(240);
    p.edits.at(0)->setText("00ff00");
    QCOMPARE(changed.count(), 4);
    QCOMPARE(p.popup.currentColor().rgb(), qRgb(0, 255, 0));
    p.verifyInLine();
    // The red edit reads "0" for 00ff00, so End followed by 5 gives "05", which is read as 5 and
    // emits a fifth signal.
    QTest::keyClick(p.edits.at(1), Qt::Key_End);
    QTest::keyClick(p.edits.at(1), Qt::Key_5);
    QCOMPARE(p.popup.currentColor().red(), 5);
    QCOMPARE(changed.count(), 5);
}

void TestUIKitColorPopup::shortHexChangesNothing()
{
    PopupParts p;
    QSignalSpy changed(&p.popup, &UIKitColorPopup::colorChanged);
    p.edits.at(0)->selectAll();
    // Five hex digits are not a colour, so neither the colour nor the signal changes until a sixth
    // digit completes the value.
    QTest::keyClicks(p.edits.at(0), "12345");
    QCOMPARE(changed.count(), 0);
    QCOMPARE(p.popup.currentColor(), QColor(10, 20, 30, 40));
    QTest::keyClicks(p.edits.at(0), "6");
    QCOMPARE(changed.count(), 1);
    // "123456" becomes 0x12, 0x34, 0x56, and the alpha of 40 is kept from before.
    QCOMPARE(p.popup.currentColor().rgba(), qRgba(0x12, 0x34, 0x56, 40));
}

void TestUIKitColorPopup::plusStoresColourInFirstCell()
{
    PopupParts p;
    QSignalSpy changed(&p.popup, &UIKitColorPopup::colorChanged);
    QSignalSpy selected(p.well, &UIKitColorWell::colorSelected);
    // The plus button stores the current colour in the well without emitting the popup's
    // colorChanged.
    p.well->findChild<UIKitButton *>()->click();
    QCOMPARE(changed.count(), 0);
    press(p.well, QPoint(9, 9));
    // After the store, the first cell returns the stored colour with its alpha, and the colour
    // that cell held before now sits in the next cell at x 32.
    press(p.well, QPoint(32, 9));
    QCOMPARE(selected.at(0).at(0).value<QColor>().rgba(), qRgba(10, 20, 30, 40));
    QCOMPARE(selected.at(1).at(0).value<QColor>(), QColor("#b60e2e"));
}

void TestUIKitColorPopup::setCurrentColorEmitsNothing()
{
    PopupParts p;
    QSignalSpy changed(&p.popup, &UIKitColorPopup::colorChanged);
    p.popup.setCurrentColor(QColor(1, 2, 3, 4));
    QCOMPARE(changed.count(), 0);
    p.verifyInLine();
}

void TestUIKitColorPopup::greyOpensAtHueZero()
{
    PopupParts p;
    // Moving the hue slider away from 0 first shows that opening with a grey resets it rather than
    // keeping it.
    p.hue->setValue(200);
    p.popup.showColorPopup(QPoint(300, 50), QColor(128, 128, 128, 77));
    QCOMPARE(p.hue->value(), 0);
    // QColor itself gives -1 for a grey's hue, so the popup must store hue 0 explicitly, and the
    // picker square must follow.
    QCOMPARE(p.popup.currentColor().hsvHue(), 0);
    QCOMPARE(p.popup.currentColor().rgba(), qRgba(128, 128, 128, 77));
    QCOMPARE(p.picker->currentHue(), 0.0);
}

void TestUIKitColorPopup::eyedropperReportsPixelUnderPointer()
{
    // The fake screen is white with a 10 by 10 square of (1, 2, 3) at (300, 200); the pointer
    // later rests at (305, 205), inside that square.
    QPixmap grab(800, 600);
    grab.fill(Qt::white);
    QPainter(&grab).fillRect(300, 200, 10, 10, QColor(1, 2, 3));
    Screenshot::setGrabber([grab](const QRect &) { return grab; });

    PopupParts p;
    p.popup.showColorPopup(QPoint(300, 50), Qt::red);
    QSignalSpy changed(&p.popup, &UIKitColorPopup::colorChanged);
    QSignalSpy hidden(&p.popup, &UIKitColorPopup::colorPopupHide);
    p.eyedropper->click();
    Screenshot *shot = openPickWindow();
    QVERIFY(shot);
    QVERIFY(QTest::qWaitForWindowExposed(shot));
    QTest::mouseMove(shot, QPoint(305, 205));
    // QTRY because the pick window's panel may update after the mouse move has returned.
    QTRY_COMPARE(shot->panel()->color(), QColor(1, 2, 3));
    QTest::mouseClick(shot, Qt::LeftButton, {}, QPoint(305, 205));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(p.popup.currentColor().rgb(), qRgb(1, 2, 3));
    // At least one hide signal, without fixing whether the popup hides when the pick starts, when
    // it ends, or both.
    QVERIFY(hidden.count() >= 1);

    // Escape reports nothing.
    p.eyedropper->click();
    shot = openPickWindow();
    QVERIFY(shot);
    // Escape must close the pick window and leave the colour and the signal count unchanged.
    QTest::keyClick(shot, Qt::Key_Escape);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!openPickWindow());
}

void TestUIKitColorPopup::escapedPickIsFreedByTheNextOne()
{
    Screenshot::setGrabber([](const QRect &) { return QPixmap(800, 600); });
    PopupParts p;
    p.eyedropper->click();
    QPointer<Screenshot> first = openPickWindow();
    QVERIFY(first);
    QTest::keyClick(first, Qt::Key_Escape);
    // Flushing deferred deletes shows that Escape only hides the first window; the QPointer stays
    // set because the object still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first); // a cancelled pick window waits for the next pick or the popup

    p.eyedropper->click();
    QPointer<Screenshot> second = openPickWindow();
    // The next pick opens a new window, and the old one is then deleted, so the QPointer clears;
    // QTRY waits because that deletion is deferred.
    QVERIFY(second && second != first);
    QTRY_VERIFY(!first);
    // Closes the second window so the test leaves no pick window open.
    QTest::keyClick(second, Qt::Key_Escape);
}

QTEST_MAIN(TestUIKitColorPopup)
#include "tst_uikitcolorpopup.moc"
