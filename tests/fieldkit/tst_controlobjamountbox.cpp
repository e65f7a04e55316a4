/*
 * Drives a digit-cell amount box through keystrokes, stored values, unit ranges, currency settings
 * and rendering, and checks the cells, the text value, the cursor and the painted ink. Each cell
 * holds one unit, and the test data place a unit at cell index unitEnd minus that unit, so the
 * default range 0 to 11 puts unit 2 on cell 9 and unit 0 on cell 11. Typing tests show the box in
 * a DigitCellView and replay a string of actions there, while value tests call setters directly on
 * a box that is never shown. Print tests set the physical rect and then the bounding rect, since
 * zeroSizesAndCellCount shows that a bounding rect alone leaves the caption row at height 0.
 */
#include "ControlObjFinancialEdit.h"
#include "ControlObjSeperateEdit.h"
#include "DigitCellView.h"
#include "TestFonts.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// 12 cells of 20 x 50 under a 10-unit caption row (5 mm of 30 mm).
const QRectF boxRect(0, 0, 240, 60);
// Both rects scale at 2 units per millimetre, which is why the 5 mm caption becomes 10 units and
// each cell 240 / 12 = 20 units wide.
const QRectF boxMm(0, 0, 120, 30);

// Reads every editable cell in order from left to right, so row data can be written as one
// comma-joined string; an unfilled cell contributes an empty string.
QStringList cellsOf(const ControlObjFinancialEdit &box)
{
    QStringList cells;
    for (int i = 0; i < box.numOfEditable(); ++i)
        cells << box.digitAt(i);
    return cells;
}

// Builds n empty strings, which is what cellsOf reads from a box with nothing in any cell.
QStringList emptyCells(int n)
{
    return QVector<QString>(n).toList();
}

} // namespace

class TestControlObjAmountBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::installFontSubstitutions(); }
    void newObject();
    void typing_data();
    void typing();
    void keysNeedFocusAndWritableBox();
    void contentToCells_data();
    void contentToCells();
    void unitRange();
    void unitRangeBounds_data();
    void unitRangeBounds();
    void presetAndRenew();
    void longPresetFitsWhatCellsShow();
    void currencySign();
    void limitUnit();
    void zeroSizesAndCellCount();
    void printDrawsDigitsAndSign();
    void printSkipsAmountThatDoesNotFit();
};

// A default box spans units 0 to 11 in 12 cells; with cell index = 11 − unit, unit 2 lands on cell
// 9, as indxOfYuan reports. No limit unit is set (-1) and the cursor starts on the leftmost cell.
void TestControlObjAmountBox::newObject()
{
    ControlObjFinancialEdit box;
    QCOMPARE(int(box.objType()), 4);
    QCOMPARE(box.numOfEditable(), 12);
    QCOMPARE(cellsOf(box), emptyCells(12));
    QCOMPARE(box.unitStart(), 0);
    QCOMPARE(box.unitEnd(), 11);
    QCOMPARE(box.indxOfYuan(), 9);
    QCOMPARE(box.indxOfLimitUnit(), -1);
    QCOMPARE(box.cursorIndx(), 0);
    QCOMPARE(int(box.currencySign()), 0);
    QCOMPARE(box.prefix(), QString());
    QCOMPARE(box.unitRowPhyHeight(), 5.0);
    QVERIFY(box.isDrawMonetaryUnit());
    QVERIFY(!box.isShowZero());
    QVERIFY(!box.isShowLimit());
    QVERIFY(box.isValid());
}

// Each row sets a unit range and zero display, replays actions and expects the cells joined by
// commas, the text value and the cursor cell. In the actions, cN aims at cell N before the digits
// that follow, L, R and B are the arrow and Backspace keys, and the remaining tokens are keys the
// box must ignore, as the row names state.
void TestControlObjAmountBox::typing_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("showZero");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("cursor");

    // Typing 5678 from cell 6 fills cells 6 to 9, zero-fills the two cells right of cell 9, and
    // leaves the cursor on cell 10, just past the last digit typed.
    QTest::newRow("5678 from 千") << 0 << 11 << false << "c6 5 6 7 8"
                                  << ",,,,,,5,6,7,8,0,0"
                                  << "5678.00" << 10;
    // Three Lefts take the cursor from 10 to 7. Backspace there removes the 6, but with digits on
    // both sides it writes 0 instead, so 5678.00 becomes 5078.00 and the cursor stays on 7.
    QTest::newRow("Backspace on 百 refills 0") << 0 << 11 << false << "c6 5 6 7 8 L L L B"
                                               << ",,,,,,5,0,7,8,0,0"
                                               << "5078.00" << 7;
    // In the range 0 to 4, cell 4 is the rightmost. A digit there gives 0.05 without filling cells
    // 2 and 3, and the cursor cannot advance past it.
    QTest::newRow("5 into 分 of an empty box") << 0 << 4 << false << "c4 5"
                                               << ",,,,5"
                                               << "0.05" << 4;
    // Turning zero display on does not change what typing writes: the cells match the row above.
    // This differs from contentToCells, where the same flag fills cells 9 and 10 with zeros.
    QTest::newRow("5 into 分, zeros shown") << 0 << 4 << true << "c4 5"
                                            << ",,,,5"
                                            << "0.05" << 4;
    // With zero display on, clearing the digit typed on cell 1 keeps the zeros in cells 2 to 4,
    // and the value reads 0.00.
    QTest::newRow("zeros from 元 kept") << 0 << 4 << true << "c1 5 c1 B"
                                        << ",,0,0,0"
                                        << "0.00" << 1;
    // With the range starting at unit 2, the rightmost of the ten cells is cell 9. The value still
    // carries two decimals, 5.00, though no cell holds them.
    QTest::newRow("range from 元") << 2 << 11 << false << "c9 5"
                                   << ",,,,,,,,,5"
                                   << "5.00" << 9;
    // A digit on cell 2 zero-fills cells 3 and 4 and moves the cursor to cell 3.
    QTest::newRow("1 into 元") << 0 << 4 << false << "c2 1"
                               << ",,1,0,0"
                               << "1.00" << 3;
    // Backspace on the zero-filled cell 3 leaves it 0, so the row matches the one above, cursor
    // included.
    QTest::newRow("Backspace on 角 refilled") << 0 << 4 << false << "c2 1 B"
                                              << ",,1,0,0"
                                              << "1.00" << 3;
    // Backspace on cell 2, the only non-zero digit, clears that cell and the zeros after it, so
    // the value becomes the empty string.
    QTest::newRow("Backspace on lone 元 empties") << 0 << 4 << false << "c2 1 c2 B"
                                                  << ",,,,"
                                                  << "" << 2;
    // In the range 0 to 3, the four digits fill cells 0 to 3 and the cursor stays on cell 3.
    // Backspace then empties that cell instead of writing 0, yet the value still reads 56.70.
    QTest::newRow("Backspace on last cell") << 0 << 3 << false << "c0 5 6 7 8 B"
                                            << "5,6,7,"
                                            << "56.70" << 3;
    // Two Backspaces after one digit on cell 3 leave every cell empty and the cursor back on cell
    // 3.
    QTest::newRow("Backspace on empty cell moves left") << 0 << 4 << false << "c3 5 B B"
                                                        << ",,,,"
                                                        << "" << 3;
    // Moves clamp at the ends of the range: three Rights from cell 1 end on cell 2, and three
    // Lefts end on cell 0, with nothing typed.
    QTest::newRow("Right stops at the last cell") << 0 << 2 << false << "c1 R R R"
                                                  << ",,"
                                                  << "" << 2;
    QTest::newRow("Left stops at cell 0") << 0 << 2 << false << "c1 L L L"
                                          << ",,"
                                          << "" << 0;
    // Letters, the point, the minus sign and Enter leave the result of typing 1 on cell 2 as it
    // was.
    QTest::newRow("other keys ignored") << 0 << 4 << false << "c2 1 a . - Enter"
                                        << ",,1,0,0"
                                        << "1.00" << 3;
}

void TestControlObjAmountBox::typing()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, showZero);
    QFETCH(QString, actions);

    // Range and zero display are applied before the box is shown; QTEST then reads each expected
    // column from the current data row.
    auto *box = new ControlObjFinancialEdit;
    box->setUnitRange(start, end);
    box->setIsShowZero(showZero);
    DigitCellView view;
    QVERIFY(view.show(box, boxRect, boxMm));
    view.run(box, actions);

    QTEST(cellsOf(*box).join(QLatin1Char(',')), "cells");
    QTEST(box->contentData().toString(), "content");
    QTEST(box->cursorIndx(), "cursor");
}

// Keys count only when the box has focus and is writable. Typing without aiming at a cell leaves
// the value null, and in read-only mode aiming at cell 11 gives focus but typing still writes
// nothing.
void TestControlObjAmountBox::keysNeedFocusAndWritableBox()
{
    auto *box = new ControlObjFinancialEdit;
    DigitCellView view;
    QVERIFY(view.show(box, boxRect, boxMm));
    view.run(box, QStringLiteral("5"));
    QCOMPARE(box->contentData(), QVariant());

    box->setIsReadOnly(true);
    view.run(box, QStringLiteral("c11 5"));
    QVERIFY(box->hasFocus());
    QCOMPARE(box->contentData(), QVariant());

    // Once writable, the cursor is still on cell 11 from the earlier aim, so 5 gives 0.05 with
    // exactly one change signal.
    box->setIsReadOnly(false);
    QSignalSpy changed(box, &ControlObjPrototype::contentDataChanged);
    view.run(box, QStringLiteral("5"));
    QCOMPARE(box->contentData().toString(), QStringLiteral("0.05"));
    QCOMPARE(changed.count(), 1);

    // The cursor shows only while the box has focus, and print mode removes ItemIsFocusable, so a
    // printed box cannot take keys.
    box->triggerDrawCursor();
    QVERIFY(box->isCursorShown());
    box->clearFocus();
    QVERIFY(!box->isCursorShown());
    box->setPaintMode(PAINT_PRINT);
    QVERIFY(!(box->flags() & QGraphicsItem::ItemIsFocusable));
}

// Each row stores a text value in a 12-cell box and expects the cells and isValid. Ten cells,
// units 2 to 11, hold the integer part, so "12345678901.00", with eleven integer digits, does not
// fit. Such a value, or one that is not a non-negative number, leaves every cell empty and the box
// invalid.
void TestControlObjAmountBox::contentToCells_data()
{
    QTest::addColumn<bool>("showZero");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<bool>("valid");

    QTest::newRow("0.05, zeros shown") << true << "0.05"
                                       << ",,,,,,,,,0,0,5" << true;
    QTest::newRow("0.05") << false << "0.05"
                          << ",,,,,,,,,,,5" << true;
    // A single decimal digit is padded: 5678.9 puts 9 on cell 10 and 0 on cell 11.
    QTest::newRow("one decimal") << false << "5678.9"
                                 << ",,,,,,5,6,7,8,9,0" << true;
    // Without a point, 56 lands on cells 8 and 9, and both decimal cells get 0.
    QTest::newRow("no point") << false << "56"
                              << ",,,,,,,,5,6,0,0" << true;
    QTest::newRow("empty") << false << ""
                           << ",,,,,,,,,,," << true;
    // With zero display on, an empty value still shows 0 on cells 9, 10 and 11.
    QTest::newRow("empty, zeros shown") << true << ""
                                        << ",,,,,,,,,0,0,0" << true;
    QTest::newRow("too large") << false << "12345678901.00"
                               << ",,,,,,,,,,," << false;
    QTest::newRow("not an amount") << false << "12a"
                                   << ",,,,,,,,,,," << false;
    QTest::newRow("negative") << false << "-5"
                              << ",,,,,,,,,,," << false;
}

void TestControlObjAmountBox::contentToCells()
{
    QFETCH(bool, showZero);
    QFETCH(QString, content);

    ControlObjFinancialEdit box;
    box.setIsShowZero(showZero);
    box.setContentData(content);
    QTEST(cellsOf(box).join(QLatin1Char(',')), "cells");
    QTEST(box.isValid(), "valid");
    // The text is never rewritten to match the cells.
    QCOMPARE(box.contentData().toString(), content);
}

// A range of the single unit 0 and a reversed range are both refused, and the 12 cells stay.
void TestControlObjAmountBox::unitRange()
{
    ControlObjFinancialEdit box;
    box.setIsModified(false);
    QVERIFY(!box.setUnitRange(0, 0));
    QVERIFY(!box.setUnitRange(5, 3));
    QVERIFY(box.isModified());
    QCOMPARE(box.numOfEditable(), 12);

    // 5.00 needs unit 2, but the range 0 to 1 has no such cell, so indxOfYuan is -1 and the box
    // turns invalid.
    box.setContentData(QStringLiteral("5.00"));
    QVERIFY(box.setUnitRange(0, 1));
    QCOMPARE(box.numOfEditable(), 2);
    QCOMPARE(box.indxOfYuan(), -1);
    QCOMPARE(box.unitRange(), (_UnitRange{0, 1}));
    // The cells are emptied; the amount no longer fits the new range.
    QCOMPARE(cellsOf(box), emptyCells(2));
    QVERIFY(!box.isValid());

    // The range 2 to 6 gives 5 cells, with unit 2 on cell 6 − 2 = 4. The kept text fits again, so
    // the box is valid.
    QVERIFY(box.setUnitRange(_UnitRange{2, 6}));
    QCOMPARE(box.indxOfYuan(), 4);
    QVERIFY(box.isValid());
}

// Rows with a start below 0 or an end above 11 are refused, including the int extremes in the last
// row.
void TestControlObjAmountBox::unitRangeBounds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("分 to 十亿") << 0 << 11 << true;
    QTest::newRow("十 alone") << 3 << 3 << true;
    QTest::newRow("below 分") << -5 << 20 << false;
    QTest::newRow("below 分 only") << -1 << 5 << false;
    QTest::newRow("above 十亿") << 0 << 12 << false;
    QTest::newRow("the whole int range") << -2147483647 << 2147483647 << false;
}

// Ranges come from stored rows and old files: both kinds of digit cells take
// only the units they can name, and keep their range otherwise.
template <typename Box> void checkUnitRange(int start, int end, bool accepted)
{
    Box box;
    const _UnitRange before = box.unitRange();
    const int cells = box.numOfEditable();
    // A refused range must leave both the range and the cell count as read before the call. For an
    // accepted one the count is end − start + 1, for example 12 for 0 to 11. The ternary evaluates
    // that sum only for accepted rows, so the int extremes never overflow it.
    QCOMPARE(box.setUnitRange(start, end), accepted);
    QCOMPARE(box.unitRange(), (accepted ? _UnitRange{start, end} : before));
    QCOMPARE(box.numOfEditable(), accepted ? end - start + 1 : cells);
}

void TestControlObjAmountBox::unitRangeBounds()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, accepted);
    checkUnitRange<ControlObjFinancialEdit>(start, end, accepted);
    checkUnitRange<ControlObjSeperateEdit>(start, end, accepted);
}

// A stored default far longer than any amount (100,000 characters) opens as
// the object is restored from its row: the font is fitted to what the cells
// could show, as for the value's first characters, and the value is kept.
void TestControlObjAmountBox::longPresetFitsWhatCellsShow()
{
    const QString value(100000, QLatin1Char('8'));
    ControlObjFinancialEdit box;
    box.setBoundingRect(QRectF(0, 0, 200, 40));
    box.setPresetData(value);
    box.setFont(QFont(QStringLiteral("SimSun"), 12));
    // A second box given only the first 300 characters sets the reference font; equal fonts show
    // that the characters beyond those do not change the fit.
    ControlObjFinancialEdit head;
    head.setBoundingRect(QRectF(0, 0, 200, 40));
    head.setPresetData(value.left(300));
    head.setFont(QFont(QStringLiteral("SimSun"), 12));
    QCOMPARE(box.contentData().toString(), value);
    QCOMPARE(box.font(), head.font());
}

// A preset fills the cells at once: 12 puts 1 on cell 8, which is unit 3. With reset-at-renew on,
// as it is by default, renew puts the preset back over a later value; with it off, renew keeps 5.
void TestControlObjAmountBox::presetAndRenew()
{
    ControlObjFinancialEdit box;
    box.setPresetData(QStringLiteral("12"));
    QCOMPARE(box.digitAt(8), QStringLiteral("1"));
    box.setContentData(QStringLiteral("5"));
    box.renew();
    QCOMPARE(box.contentData().toString(), QStringLiteral("12"));
    QCOMPARE(box.digitAt(8), QStringLiteral("1"));

    box.setIsResetAtRenew(false);
    box.setContentData(QStringLiteral("5"));
    box.renew();
    QCOMPARE(box.contentData().toString(), QStringLiteral("5"));
}

// Known signs set the prefix, while an unknown code such as 7 is stored as the sign but leaves the
// previous prefix. None of the three changes emits prefixChanged.
void TestControlObjAmountBox::currencySign()
{
    ControlObjFinancialEdit box;
    QSignalSpy prefixSpy(&box, &ControlObjText::prefixChanged);
    box.setCurrency(CurrencyUSD);
    QCOMPARE(box.prefix(), QStringLiteral("USD"));
    box.setCurrency(static_cast<Currency>(7));
    QCOMPARE(int(box.currencySign()), 7);
    QCOMPARE(box.prefix(), QStringLiteral("USD"));
    box.setCurrency(CurrencyCent);
    QCOMPARE(box.prefix(), QStringLiteral("\uFFE0"));
    QCOMPARE(prefixSpy.count(), 0);
}

// Limit unit 5 locks cells 0 to 5, left of cell 11 − 5 = 6, without touching their contents.
// Aiming at cell 1 lands the cursor on 6, and neither Left nor Backspace moves it past 6.
void TestControlObjAmountBox::limitUnit()
{
    auto *box = new ControlObjFinancialEdit;
    box->setIsShowLimit(true);
    box->setLimitUnit(5);
    QCOMPARE(box->indxOfLimitUnit(), 6);
    QCOMPARE(cellsOf(*box), emptyCells(12));

    DigitCellView view;
    QVERIFY(view.show(box, boxRect, boxMm));
    view.run(box, QStringLiteral("c1"));
    QCOMPARE(box->cursorIndx(), 6);
    view.run(box, QStringLiteral("L B"));
    QCOMPARE(box->cursorIndx(), 6);

    // The locked cells are grey in input mode.
    box->setFocus();
    const QImage image = renderObject(box, boxRect.size().toSize());
    const QColor locked = image.pixelColor(box->rectAt(0).center().toPoint());
    const QColor open = image.pixelColor(box->rectAt(8).center().toPoint());
    QVERIFY(locked.lightness() < open.lightness());

    // The topmost unit needs no locking.
    box->setLimitUnit(11);
    QCOMPARE(box->indxOfLimitUnit(), -1);
}

// Without a physical rect the caption row has no height, so each of the 12 cells is the full 60
// units tall.
void TestControlObjAmountBox::zeroSizesAndCellCount()
{
    ControlObjFinancialEdit box;
    box.setBoundingRect(boxRect);
    QCOMPARE(box.unitRowHeight(), 0.0);
    QCOMPARE(box.rectAt(0), QRectF(0, 0, 20, 60));

    // With 5 mm of 30 mm for the caption, the row is 60 × 5 / 30 = 10 units, and cell 11 spans x
    // 220 to 240 below it. A point at y 5 falls in the caption and hits no cell.
    box.setPhyRect(boxMm);
    box.setBoundingRect(boxRect);
    QCOMPARE(box.unitRowHeight(), 10.0);
    QCOMPARE(box.rectAt(11), QRectF(220, 10, 20, 50));
    QCOMPARE(box.hitEditable(QPointF(225, 30)), 11);
    QCOMPARE(box.hitEditable(QPointF(225, 5)), -1);

    // A count of 0 is raised to 1, and that single cell takes the whole width under the caption.
    box.setNumOfEditable(0);
    QCOMPARE(box.numOfEditable(), 1);
    QCOMPARE(box.rectAt(0), QRectF(0, 10, 240, 50));
}

// Prints 0.05 with the yuan sign: ink appears only in cell 11 for the 5 and in cell 10, just left
// of it, for the sign. Zero display is off, so no zeros are drawn in cells 9 and 10. Switching
// print off leaves the image blank.
void TestControlObjAmountBox::printDrawsDigitsAndSign()
{
    ControlObjFinancialEdit box;
    box.setPhyRect(boxMm);
    box.setBoundingRect(boxRect);
    box.setCurrency(CurrencyYuan);
    box.setContentData(QStringLiteral("0.05"));
    box.setPaintMode(PAINT_PRINT);

    QImage image = renderObject(&box, boxRect.size().toSize());
    QVERIFY(inkIn(image, box.rectAt(11)) > 0); // 5 in 分
    QVERIFY(inkIn(image, box.rectAt(10)) > 0); // sign in 角
    for (int i = 0; i < 10; ++i)
        QCOMPARE(inkIn(image, box.rectAt(i)), 0);
    // No captions in print mode.
    QCOMPARE(inkIn(image, QRectF(0, 0, 240, 10)), 0);

    box.setIsPrint(false);
    image = renderObject(&box, boxRect.size().toSize());
    QCOMPARE(inkIn(image, boxRect), 0);
}

// In the range 0 to 4 only cells 0 to 2 hold integer digits, so 1234.00 makes the box invalid, and
// the invalid box prints no ink at all, sign included.
void TestControlObjAmountBox::printSkipsAmountThatDoesNotFit()
{
    ControlObjFinancialEdit box;
    box.setUnitRange(0, 4);
    box.setPhyRect(boxMm);
    box.setBoundingRect(boxRect);
    box.setCurrency(CurrencyYuan);
    box.setContentData(QStringLiteral("1234.00"));
    box.setPaintMode(PAINT_PRINT);
    QVERIFY(!box.isValid());
    QCOMPARE(inkIn(renderObject(&box, boxRect.size().toSize()), boxRect), 0);
}

QTEST_MAIN(TestControlObjAmountBox)
#include "tst_controlobjamountbox.moc"
