/*
 * Tests UIKitButton's sizing, its face colours, icon families and checkable modes, as well as the
 * three-picture icon that IconTool builds from test data. Sizes given in rem become pixels through
 * the static LenConverter::m_rem. init resets it to 12 before each test, because iconSizeInRem
 * changes it. Face checks either grab the whole widget or render only the button's own painting
 * onto a magenta canvas, where any pixel the button does not paint stays magenta.
 */
#include "IconTool.h"
#include "LenConverter.h"
#include "UIKitButton.h"

#include <QtTest>

class TestUIKitButton : public QObject
{
    Q_OBJECT

private slots:
    void init() { LenConverter::m_rem = 12; }
    void filledFaceIsBlue();
    void iconFamilyHasThreePictures();
    void iconOnlyPaintingFollowsState();
    void iconOnlyPaintingWithoutIconDrawsNothing();
    void iconSizeInRem_data();
    void iconSizeInRem();
    void toggleIsCheckable();
};

namespace {
const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255);

QIcon swatchFamily()
{
    // Adjacent string literals join here, so SW_TEST_DATA_DIR has to expand to a string literal.
    return IconTool::constructIcon(SW_TEST_DATA_DIR "/swatch", QSize(16, 16));
}

// What the button's own paintEvent draws, over a magenta canvas.
QImage paintedFace(UIKitButton &button)
{
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    // Empty render flags leave out the window background, and an empty region means the whole
    // widget, so only what paintEvent draws covers the magenta.
    button.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}
} // namespace

void TestUIKitButton::filledFaceIsBlue()
{
    UIKitButton button("OK", UIKitButton::Filled);
    // At rem 12 this is 7.5 × 12 = 90 pixels wide and 2.5 × 12 = 30 pixels high.
    button.setRemSize(7.5, 2.5);
    const QImage face = button.grab().toImage();
    QCOMPARE(face.size(), QSize(90, 30));
    QCOMPARE(QColor(face.pixel(6, 15)).name(), QString("#108ee9"));
    // The leftmost column is expected to differ from the fill six pixels in.
    QCOMPARE(QColor(face.pixel(0, 15)).name(), QString("#d3d3d3"));
}

void TestUIKitButton::iconFamilyHasThreePictures()
{
    const QIcon icon = swatchFamily();
    const QSize s(8, 8);
    // The Normal, Active and Selected modes map to the red, green and blue pictures of the family.
    QCOMPARE(icon.pixmap(s, QIcon::Normal, QIcon::On).toImage().pixel(4, 4), red);
    QCOMPARE(icon.pixmap(s, QIcon::Active, QIcon::On).toImage().pixel(4, 4), green);
    QCOMPARE(icon.pixmap(s, QIcon::Selected, QIcon::On).toImage().pixel(4, 4), blue);
}

void TestUIKitButton::iconOnlyPaintingFollowsState()
{
    QWidget window;
    window.resize(200, 200);
    UIKitButton button(swatchFamily(), QSize(16, 16), UIKitButton::Filled, &window);
    button.setGeometry(50, 50, 40, 40);
    // With painting overridden only the icon is drawn, and it fills the 40 × 40 button from corner
    // to corner.
    button.setIsPaintOverrided(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QImage face = paintedFace(button);
    QCOMPARE(face.pixel(0, 0), red);
    QCOMPARE(face.pixel(39, 39), red);

    QTest::mouseMove(&button, QPoint(20, 20));
    // underMouse changes only once the enter event arrives, so QTRY_VERIFY waits for it.
    QTRY_VERIFY(button.underMouse());
    QCOMPARE(paintedFace(button).pixel(20, 20), green);

    button.setCheckable(true);
    button.setChecked(true);
    // A checked button shows blue even while hovered, and it stays blue after the pointer leaves.
    QCOMPARE(paintedFace(button).pixel(20, 20), blue);
    QTest::mouseMove(&window, QPoint(5, 5));
    QTRY_VERIFY(!button.underMouse());
    QCOMPARE(paintedFace(button).pixel(20, 20), blue);
}

void TestUIKitButton::iconOnlyPaintingWithoutIconDrawsNothing()
{
    UIKitButton button("text", UIKitButton::Filled);
    button.resize(40, 40);
    // A text button has no icon, so the overridden painting leaves every magenta pixel as it was.
    button.setIsPaintOverrided(true);
    const QImage face = paintedFace(button);
    QImage untouched(face.size(), face.format());
    untouched.fill(Qt::magenta);
    QCOMPARE(face, untouched);
}

void TestUIKitButton::iconSizeInRem_data()
{
    QTest::addColumn<int>("rem");
    QTest::addColumn<QSize>("iconSize");
    QTest::newRow("rem 12") << 12 << QSize(24, 24);
    QTest::newRow("rem 10") << 10 << QSize(20, 20);
}

void TestUIKitButton::iconSizeInRem()
{
    QFETCH(int, rem);
    QFETCH(QSize, iconSize);
    LenConverter::m_rem = rem;
    // A QSizeF is read as rem, so 2 × 12 = 24 and 2 × 10 = 20 pixels; a QSize is taken as pixels
    // whatever the rem.
    UIKitButton button(swatchFamily(), QSizeF(2, 2), UIKitButton::Outlined);
    QCOMPARE(button.iconSize(), iconSize);
    // The icon constructor sets no text.
    QVERIFY(button.text().isEmpty());
    UIKitButton pixelSized(swatchFamily(), QSize(24, 24), UIKitButton::Outlined);
    QCOMPARE(pixelSized.iconSize(), QSize(24, 24));
}

void TestUIKitButton::toggleIsCheckable()
{
    UIKitButton toggle(UIKitButton::Toggle);
    QVERIFY(toggle.isCheckable());
    // Restyling the button as Filled must not take away the Toggle's checkability.
    toggle.initStyleProperties(UIKitButton::Filled);
    QVERIFY(toggle.isCheckable());
    QVERIFY(!UIKitButton(UIKitButton::Filled).isCheckable());
}

QTEST_MAIN(TestUIKitButton)
#include "tst_uikitbutton.moc"
