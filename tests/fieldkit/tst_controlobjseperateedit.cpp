/*
 * Exercises ControlObjSeperateEdit, a row of single-character cells split by gaps, through four
 * routes: setters read back directly, key scripts and input-method commits sent through a
 * DigitCellView, content strings parsed into cells, and rendered images checked cell by cell for
 * ink. The helpers build a box over a 240×40 bounding rect and a 120×20 mm physical rect, so
 * millimetre gap widths convert at two units per millimetre. Geometry is set before any rendering
 * or hit test because rectAt and the ink checks read it. printedBox sets content before paint
 * mode, the same order printFillsTypedGapWithZero uses when switching to print changes the cells.
 */
#include "ControlObjSeperateEdit.h"
#include "DigitCellView.h"
#include "TestFonts.h"

#include <QInputMethodEvent>
#include <QtTest>

namespace {

// 240 units for 120 mm: the 5 mm gap of the monetary mode is 10 units.
const QRectF boxRect(0, 0, 240, 40);
// The height of 20 mm against 40 units keeps the same two-units-per-millimetre ratio vertically as
// horizontally.
const QRectF boxMm(0, 0, 120, 20);

// Joins the character of each editable cell with commas, so a blank cell shows as an empty field:
// seven cells with 5, 6, 7 and 8 in the last four read ",,,5,6,7,8".
QString cellsOf(const ControlObjSeperateEdit &box)
{
    QStringList cells;
    for (int i = 0; i < box.numOfEditable(); ++i)
        cells << box.charAt(i);
    return cells.join(QLatin1Char(','));
}

// Returns a heap object that the callers wrap in QScopedPointer. The mode is set before the
// content because contentToCells shows that the same content parses differently per mode.
ControlObjSeperateEdit *printedBox(SeperateMode mode, const QString &content, bool prefixAll)
{
    auto *box = new ControlObjSeperateEdit;
    box->setSeperateMode(mode);
    box->setIsPrefixAll(prefixAll);
    box->setPhyRect(boxMm);
    box->setBoundingRect(boxRect);
    box->setContentData(content);
    box->setPaintMode(PAINT_PRINT);
    return box;
}

// "1" for every cell with ink, "0" for every blank one.
QString inkedCells(ControlObjSeperateEdit *box)
{
    // Renders at the bounding rect size, so the cell rects from rectAt are image pixel
    // coordinates.
    const QImage image = renderObject(box, boxRect.size().toSize());
    QString inked;
    for (int i = 0; i < box->numOfEditable(); ++i)
        inked += inkIn(image, box->rectAt(i)) > 0 ? QLatin1Char('1') : QLatin1Char('0');
    return inked;
}

} // namespace

// Each slot is a QtTest case; a slot ending in _data supplies rows that the slot of the same name
// without the suffix reads by column name through QFETCH and QTEST.
class TestControlObjSeperateEdit : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once before any other slot.
    void initTestCase() { TestSupport::installFontSubstitutions(); }
    void newObject();
    void modes_data();
    void modes();
    void typing_data();
    void typing();
    void inputMethodFillsCellsFromCursor();
    void contentToCells_data();
    void contentToCells();
    void presetShowsAtRenew();
    void geometryAndZeroSizes();
    void printDrawsDigitsAndMarks_data();
    void printDrawsDigitsAndMarks();
    void unitWordsInGapsOutsidePrint();
    void printFillsTypedGapWithZero();
};

// A default box is expected to be in monetary mode: seven cells, a unit range over all of them,
// the yuan cell at index 4 and seven 5 mm gaps.
void TestControlObjSeperateEdit::newObject()
{
    ControlObjSeperateEdit box;
    QCOMPARE(int(box.objType()), 5);
    QCOMPARE(int(box.seperateMode()), 0);
    QCOMPARE(box.numOfEditable(), 7);
    QCOMPARE(box.unitRange(), (_UnitRange{0, 6}));
    QCOMPARE(box.indxOfYuan(), 4);
    QCOMPARE(box.phyWidthOfSeperator(), 5.0);
    QCOMPARE(box.numOfSeperator(), 7);
    QCOMPARE(int(box.prefixMode()), 1);
    QCOMPARE(box.prefix(), QStringLiteral("\u24E7"));
    QVERIFY(!box.isPrefixAll());
    QVERIFY(box.isDrawMonetaryUnit());
    QVERIFY(box.isModified());
    QVERIFY(!box.isInputMethodAcceptable());

    // A two-cell unit range is refused with false and leaves the cell count at seven.
    QVERIFY(!box.setUnitRange(0, 1));
    QCOMPARE(box.numOfEditable(), 7);
}

void TestControlObjSeperateEdit::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("cells");
    QTest::addColumn<double>("gap");
    QTest::addColumn<int>("gaps");
    QTest::addColumn<bool>("inputMethod");

    QTest::newRow("Monetary") << 0 << 7 << 5.0 << 7 << false;
    QTest::newRow("ID Card") << 1 << 18 << 0.0 << 17 << false;
    QTest::newRow("Post Num") << 2 << 6 << 0.0 << 5 << false;
    QTest::newRow("Custom") << 3 << 6 << 5.0 << 5 << true;
    QTest::newRow("other keeps cells") << 9 << 6 << 0.0 << 5 << false;
}

void TestControlObjSeperateEdit::modes()
{
    QFETCH(int, mode);
    ControlObjSeperateEdit box;
    // Switching to post-number mode first makes the row for mode 9 meaningful: an unknown mode
    // keeps what the previous mode set, so that row expects post-number's six cells and five gaps.
    box.setSeperateMode(SeperatePostNum);
    box.setSeperateMode(static_cast<SeperateMode>(mode));
    QTEST(box.numOfEditable(), "cells");
    QTEST(box.phyWidthOfSeperator(), "gap");
    QTEST(box.numOfSeperator(), "gaps");
    QTEST(box.isInputMethodAcceptable(), "inputMethod");
}

void TestControlObjSeperateEdit::typing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("content");

    // With the yuan cell at index 4 and the last cell at 6, typing 5678 from cell 3 puts 5 and 6
    // in the tens and yuan cells and 7 and 8 in the two after them, which reads 56.78; a lone 5 in
    // cell 6 reads 0.05.
    QTest::newRow("monetary 5678 from 十") << 0 << "c3 5 6 7 8"
                                           << ",,,5,6,7,8"
                                           << "56.78";
    QTest::newRow("monetary 5 into 分") << 0 << "c6 5"
                                        << ",,,,,,5"
                                        << "0.05";
    // A cleared cell between digits counts as zero in the content (50.78) while the cell itself is
    // expected to stay blank.
    QTest::newRow("monetary Backspace leaves a gap") << 0 << "c3 5 6 7 8 L L B"
                                                     << ",,,5,,7,8"
                                                     << "50.78";
    QTest::newRow("monetary Backspace on last cell") << 0 << "c3 5 6 7 8 B"
                                                     << ",,,5,6,7,"
                                                     << "56.70";
    // The letter leaves no trace, and a digit typed in the yuan cell is expected to bring zeros
    // into the two cells after it, giving 1.00.
    QTest::newRow("monetary letters ignored") << 0 << "c4 a 1"
                                              << ",,,,1,0,0"
                                              << "1.00";
    // Typing X is refused here, although contentToCells shows an X accepted from content in the
    // last ID card cell.
    QTest::newRow("ID card refuses X") << 1 << "c16 1 X 2"
                                       << ",,,,,,,,,,,,,,,,1,2"
                                       << "12";
    QTest::newRow("post num ignores letters") << 2 << "c0 1 a 0 Z 0 0 8 3"
                                              << "1,0,0,0,8,3"
                                              << "100083";
    // The expected cells put 7 and x in cells 0 and 1 after the two Backspaces, and the content
    // drops the trailing blank cells.
    QTest::newRow("custom takes text keys") << 3 << "c1 a B B 7 x Enter"
                                            << "7,x,,,,"
                                            << "7x";
}

void TestControlObjSeperateEdit::typing()
{
    QFETCH(int, mode);
    QFETCH(QString, actions);

    auto *box = new ControlObjSeperateEdit;
    box->setSeperateMode(static_cast<SeperateMode>(mode));
    DigitCellView view;
    // The view must show the box before run, since the actions reach the box through the view.
    QVERIFY(view.show(box, boxRect, boxMm));
    view.run(box, actions);
    QTEST(cellsOf(*box), "cells");
    QTEST(box->contentData().toString(), "content");
}

// A commit writes from the cursor cell onward and advances the cursor past what it wrote; a commit
// longer than the cells left is cut at the last cell.
void TestControlObjSeperateEdit::inputMethodFillsCellsFromCursor()
{
    auto *box = new ControlObjSeperateEdit;
    box->setSeperateMode(SeperateCustom);
    DigitCellView view;
    QVERIFY(view.show(box, boxRect, boxMm));
    view.run(box, QStringLiteral("c1"));

    QInputMethodEvent threeChars;
    threeChars.setCommitString(QStringLiteral("票据号"));
    QApplication::sendEvent(&view.view, &threeChars);
    QCOMPARE(cellsOf(*box), QStringLiteral(",票,据,号,,"));
    // Three characters from cell 1 fill cells 1 to 3 and leave the cursor on cell 4.
    QCOMPARE(box->cursorIndx(), 4);

    QInputMethodEvent tooLong;
    tooLong.setCommitString(QStringLiteral("一二三四"));
    QApplication::sendEvent(&view.view, &tooLong);
    // From cell 4 of six only two cells remain, so the last two of the four characters are dropped
    // and the cursor stops on cell 5.
    QCOMPARE(cellsOf(*box), QStringLiteral(",票,据,号,一,二"));
    QCOMPARE(box->contentData().toString(), QStringLiteral("票据号一二"));
    QCOMPARE(box->cursorIndx(), 5);

    box->setIsReadOnly(true);
    // Moving the cursor to cell 0 first means a write that got through would change the content
    // from its first character.
    view.run(box, QStringLiteral("c0"));
    QApplication::sendEvent(&view.view, &threeChars);
    QCOMPARE(box->contentData().toString(), QStringLiteral("票据号一二"));
}

void TestControlObjSeperateEdit::contentToCells_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<bool>("valid");

    // Monetary content is aligned so that its last digit lands in the last cell; an empty amount
    // still shows 0 in the yuan cell and the two after it.
    QTest::newRow("amount") << 0 << "56.78"
                            << ",,,5,6,7,8" << true;
    QTest::newRow("0.05 keeps zeros from 元") << 0 << "0.05"
                                              << ",,,,0,0,5" << true;
    QTest::newRow("empty amount") << 0 << ""
                                  << ",,,,0,0,0" << true;
    // Only cells 0 to 4 hold the integer part, so the six integer digits of 123456 cannot fit; all
    // cells stay blank and the box is invalid.
    QTest::newRow("amount too large") << 0 << "123456.00"
                                      << ",,,,,," << false;
    QTest::newRow("no amount") << 0 << "abc"
                               << ",,,,,," << false;
    QTest::newRow("ID card with X") << 1 << "98765432109876543X"
                                    << "9,8,7,6,5,4,3,2,1,0,9,8,7,6,5,4,3,X" << true;
    // Content longer than 18 characters still fills the 18 cells with its first characters, but
    // the box is marked invalid.
    QTest::newRow("ID card too long") << 1 << "98765432109876543X1"
                                      << "9,8,7,6,5,4,3,2,1,0,9,8,7,6,5,4,3,X" << false;
    // A postcode shorter than six cells fills from the left and is still valid.
    QTest::newRow("short postcode") << 2 << "1000"
                                    << "1,0,0,0,," << true;
    // Only what the cells need is looked at of a long content.
    QTest::newRow("ten million characters")
        << 3 << QStringLiteral("ab\U0001D7D9") + QString(10000000, 'z') << "a,b,\U0001D7D9,z,z,z"
        << false;
}

void TestControlObjSeperateEdit::contentToCells()
{
    QFETCH(int, mode);
    QFETCH(QString, content);

    ControlObjSeperateEdit box;
    box.setSeperateMode(static_cast<SeperateMode>(mode));
    box.setContentData(content);
    QTEST(cellsOf(box), "cells");
    QTEST(box.isValid(), "valid");
    // The content reads back exactly as set, even when it is invalid or longer than the cells.
    QCOMPARE(box.contentData().toString(), content);
}

void TestControlObjSeperateEdit::presetShowsAtRenew()
{
    ControlObjSeperateEdit box;
    box.setSeperateMode(SeperatePostNum);
    // setPresetData leaves the content unset and the cells blank; only renew copies the preset
    // into the cells.
    box.setPresetData(QStringLiteral("100083"));
    QCOMPARE(box.contentData(), QVariant());
    QCOMPARE(cellsOf(box), QStringLiteral(",,,,,"));
    box.renew();
    QCOMPARE(cellsOf(box), QStringLiteral("1,0,0,0,8,3"));
}

void TestControlObjSeperateEdit::geometryAndZeroSizes()
{
    ControlObjSeperateEdit box;
    box.setBoundingRect(boxRect);
    // Without a physical rect the 5 mm gap converts to 0 units, so the seven cells split the 240
    // units evenly.
    QCOMPARE(box.pixWidthOfSeperator(), 0.0);
    QCOMPARE(box.rectAt(6), QRectF(240.0 * 6 / 7, 0, 240.0 / 7, 40));

    // A change of gap width moves the cells at once.
    box.setPhyRect(boxMm);
    box.setPhyWidthOfSeperator(5.0);
    QCOMPARE(box.pixWidthOfSeperator(), 10.0);
    // Seven gaps of 10 units leave 170 units, about 24.29 per cell; cell 1 starts after one cell
    // and one gap.
    const double cellW = (240.0 - 7 * 10) / 7;
    QCOMPARE(box.rectAt(1), QRectF(cellW + 10, 0, cellW, 40));
    // A point 5 units past cell 0 lies inside the first gap and hits nothing (-1), while one 15
    // units past it lies 5 units into cell 1.
    QCOMPARE(box.hitEditable(QPointF(cellW + 15, 20)), 1);
    QCOMPARE(box.hitEditable(QPointF(cellW + 5, 20)), -1);

    box.setSeperateMode(SeperateCustom);
    // In custom mode, with six cells and five gaps, the last cell still ends exactly at the right
    // edge.
    QCOMPARE(box.rectAt(5).right(), 240.0);

    // A cell count of zero is raised to one, with no gap, and that one cell covers the whole
    // bounding rect.
    box.setNumOfEditable(0);
    QCOMPARE(box.numOfEditable(), 1);
    QCOMPARE(box.numOfSeperator(), 0);
    QCOMPARE(box.rectAt(0), boxRect);
}

void TestControlObjSeperateEdit::printDrawsDigitsAndMarks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("prefixAll");
    QTest::addColumn<QString>("inked");

    // One character per cell: for 56.78 cells 3 to 6 carry digits and cell 2 carries the mark in
    // front of them; with prefixAll every leading blank cell gets a mark.
    QTest::newRow("amount, mark before it") << 0 << "56.78" << false << "0011111";
    QTest::newRow("amount, marks in every leading cell") << 0 << "56.78" << true << "1111111";
    QTest::newRow("0.05") << 0 << "0.05" << false << "0001111";
    // A zero amount leaves even its 0 cells unprinted; with prefixAll all seven cells are marked
    // instead.
    QTest::newRow("zero amount draws nothing") << 0 << "" << false << "0000000";
    QTest::newRow("zero amount, marks everywhere") << 0 << "" << true << "1111111";
    // An amount too large for the cells draws neither digits nor marks, even with prefixAll.
    QTest::newRow("amount too large draws nothing") << 0 << "123456" << true << "0000000";
    QTest::newRow("postcode") << 2 << "1000" << false << "111100";
}

void TestControlObjSeperateEdit::printDrawsDigitsAndMarks()
{
    QFETCH(int, mode);
    QFETCH(QString, content);
    QFETCH(bool, prefixAll);

    QScopedPointer<ControlObjSeperateEdit> box(
        printedBox(static_cast<SeperateMode>(mode), content, prefixAll));
    QTEST(inkedCells(box.data()), "inked");

    // With isPrint off nothing is drawn in any cell, whatever the mode or content.
    box->setIsPrint(false);
    QCOMPARE(inkedCells(box.data()), QString(box->numOfEditable(), QLatin1Char('0')));
}

void TestControlObjSeperateEdit::unitWordsInGapsOutsidePrint()
{
    QScopedPointer<ControlObjSeperateEdit> box(
        printedBox(SeperateMonetary, QStringLiteral("1"), false));
    // The first gap starts at the right edge of cell 0 and is as wide as the converted gap, 10
    // units here.
    const QRectF firstGap(box->rectAt(0).right(), 0, box->pixWidthOfSeperator(), 40);
    QCOMPARE(inkIn(renderObject(box.data(), boxRect.size().toSize()), firstGap), 0);

    // The same gap that stays empty in print mode is expected to get ink in design mode.
    box->setPaintMode(PAINT_DESIGN);
    QVERIFY(inkIn(renderObject(box.data(), boxRect.size().toSize()), firstGap) > 0);
}

void TestControlObjSeperateEdit::printFillsTypedGapWithZero()
{
    auto *box = new ControlObjSeperateEdit;
    box->setSeperateMode(SeperateMonetary);
    DigitCellView view;
    QVERIFY(view.show(box, boxRect, boxMm));
    // Backspace after moving back twice leaves the cell after the yuan digit blank, as in the
    // matching typing row.
    view.run(box, QStringLiteral("c3 5 6 7 8 L L B"));
    QCOMPARE(cellsOf(*box), QStringLiteral(",,,5,,7,8"));

    // Switching to print mode is expected to fill the blank cell with 0, which matches the 50.78
    // content, and it inks the same cells as the 56.78 print row.
    box->setPaintMode(PAINT_PRINT);
    QCOMPARE(cellsOf(*box), QStringLiteral(",,,5,0,7,8"));
    QCOMPARE(box->contentData().toString(), QStringLiteral("50.78"));
    QCOMPARE(inkedCells(box), QStringLiteral("0011111"));
}

QTEST_MAIN(TestControlObjSeperateEdit)
#include "tst_controlobjseperateedit.moc"
