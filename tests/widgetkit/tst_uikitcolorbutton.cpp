/*
 * Tests UIKitColorButton, a colour swatch that asks for a popup when clicked, and UIKitColorWell,
 * a grid of preset colours with one cell that requests adding a colour. Presses go straight to the
 * widget as events, so a window is shown only where child widgets or global positions matter. The
 * well's cells are 16 pixels square and sit 8 to a row on a 23-pixel pitch from (1, 1).
 * colourOfCell reads a cell's colour by pressing inside it and catching colorSelected.
 */
#include "LenConverter.h"
#include "UIKitButton.h"
#include "UIKitColorButton.h"
#include "UIKitColorWell.h"

#include <QSignalSpy>
#include <QtTest>

class TestUIKitColorButton : public QObject
{
    Q_OBJECT

private slots:
    void init() { LenConverter::m_rem = 12; }
    void clickAsksForPopupAtCentre();
    void setCurrentColorAlwaysEmits();
    void swatchShowsColour();
    void wellCellsReportTheirColour();
    void wellPressBetweenCellsEmitsNothing();
    void wellPlusCellOnlyRequestsAdding();
    void addColorEntersFirst();
};

namespace {
void press(QWidget *w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    // The press button and the held buttons are the same.
    QMouseEvent e(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), button, button,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Cell n (1 to 16) of the well: its top-left corner.
QPoint cell(int n)
{
    // Eight cells per row, 23 pixels apart: cell 9 starts at (1, 24) and cell 16 at (162, 24).
    return QPoint(((n - 1) % 8) * 23 + 1, ((n - 1) / 8) * 23 + 1);
}

QColor colourOfCell(UIKitColorWell &well, int n)
{
    QSignalSpy selected(&well, &UIKitColorWell::colorSelected);
    press(&well, cell(n) + QPoint(8, 8));
    // An invalid colour means the press gave no signal, or more than one.
    return selected.count() == 1 ? selected.at(0).at(0).value<QColor>() : QColor();
}
} // namespace

void TestUIKitColorButton::clickAsksForPopupAtCentre()
{
    QWidget window;
    UIKitColorButton button(QColor("#3981f2"), &window);
    // The button is 61 × 25, so its centre is (61 / 2, 25 / 2) = (30, 12) in integer pixels.
    button.setGeometry(30, 40, 61, 25);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy popup(&button, &UIKitColorButton::showPopup);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(popup.count(), 1);
    // The popup point is given in global coordinates, and the current colour comes as the second
    // argument.
    QCOMPARE(popup.at(0).at(0).toPoint(), button.mapToGlobal(QPoint(30, 12)));
    QCOMPARE(popup.at(0).at(1).value<QColor>(), QColor("#3981f2"));
}

void TestUIKitColorButton::setCurrentColorAlwaysEmits()
{
    UIKitColorButton button(Qt::red);
    QSignalSpy changed(&button, &UIKitColorButton::colorChanged);
    button.setCurrentColor(Qt::red);
    button.setCurrentColor(Qt::red);
    // Setting the same colour again still emits, once for each call.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(button.currentColor(), QColor(Qt::red));
}

void TestUIKitColorButton::swatchShowsColour()
{
    UIKitColorButton button(QColor("#357540"));
    button.setRemSize(5, 2.5); // 60 x 30; swatch inset 10 and 5 pixels
    QCOMPARE(button.size(), QSize(60, 30));
    QImage face = button.grab().toImage();
    QCOMPARE(QColor(face.pixel(30, 15)).name(), QString("#357540"));
    // x = 4 lies inside the 10-pixel inset, so it shows white.
    QCOMPARE(QColor(face.pixel(4, 15)).name(), QString("#ffffff"));

    // A transparent colour lets the checkerboard through.
    button.setCurrentColor(QColor(255, 0, 0, 0));
    face = button.grab().toImage();
    const QColor through(face.pixel(30, 15));
    // Through the transparent colour only grey shows, lighter than 0x99 but not white.
    QVERIFY(through.red() == through.green() && through.red() > 0x99 && through.red() < 0xff);
}

void TestUIKitColorButton::wellCellsReportTheirColour()
{
    UIKitColorWell well(186, 43);
    // These presets fill cells 1 to 15 in order; cell 16 holds the plus button.
    const QStringList presets{"#b60e2e", "#f3980f", "#f7c016", "#774c40", "#59da4a",
                              "#357540", "#bd18e7", "#9c14ca", "#3981f2", "#79c1c3",
                              "#bad576", "#030303", "#3f4244", "#919093", "#ffffff"};
    for (int n = 1; n <= 15; ++n)
        QCOMPARE(colourOfCell(well, n).name(), presets.at(n - 1));
    const QImage image = well.grab().toImage();
    // The painted grid matches: cell 9 begins the second row and cell 8 ends the first.
    QCOMPARE(QColor(image.pixel(cell(9) + QPoint(8, 8))).name(), QString("#3981f2"));
    QCOMPARE(QColor(image.pixel(cell(8) + QPoint(8, 8))).name(), QString("#9c14ca"));
}

void TestUIKitColorButton::wellPressBetweenCellsEmitsNothing()
{
    UIKitColorWell well(186, 43);
    QSignalSpy selected(&well, &UIKitColorWell::colorSelected);
    // (0, 0) lies before cell 1, (20, 8) and (8, 20) fall in the gaps beside and below it, and
    // (185, 42) lies past the last cell.
    for (const QPoint p : {QPoint(0, 0), QPoint(20, 8), QPoint(8, 20), QPoint(185, 42)})
        press(&well, p);
    QCOMPARE(selected.count(), 0);
    // (24, 24) is the corner of cell 10, and a right press selects it too.
    press(&well, QPoint(24, 24), Qt::RightButton);
    QCOMPARE(selected.count(), 1);
}

void TestUIKitColorButton::wellPlusCellOnlyRequestsAdding()
{
    QWidget window;
    UIKitColorWell well(186, 43, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy selected(&well, &UIKitColorWell::colorSelected);
    QSignalSpy add(&well, &UIKitColorWell::addColorRequested);
    // The plus cell is a child button covering cell 16, at (162, 24) and 16 × 16 in size.
    QWidget *plus = well.childAt(cell(16) + QPoint(8, 8));
    QVERIFY(qobject_cast<UIKitButton *>(plus));
    QCOMPARE(plus->geometry(), QRect(cell(16), QSize(16, 16)));
    // A click on it asks for a colour to be added but selects none.
    QTest::mouseClick(plus, Qt::LeftButton);
    QCOMPARE(add.count(), 1);
    QCOMPARE(selected.count(), 0);
}

void TestUIKitColorButton::addColorEntersFirst()
{
    UIKitColorWell well(186, 43);
    // An added colour takes cell 1 and pushes every preset on by one cell, so the last preset
    // falls off.
    well.addColor(QColor("#123456"));
    QCOMPARE(colourOfCell(well, 1).name(), QString("#123456"));
    QCOMPARE(colourOfCell(well, 2).name(), QString("#b60e2e"));
    QCOMPARE(colourOfCell(well, 15).name(), QString("#919093"));
    // The same colour added twice takes two cells.
    well.addColor(QColor("#123456"));
    QCOMPARE(colourOfCell(well, 2).name(), QString("#123456"));
    for (int i = 0; i < 13; ++i)
        well.addColor(QColor("#000001"));
    QCOMPARE(colourOfCell(well, 15).name(), QString("#123456"));
}

QTEST_MAIN(TestUIKitColorButton)
#include "tst_uikitcolorbutton.moc"
