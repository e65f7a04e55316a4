/*
 * Data-driven tests of the static AmountCells helpers, which convert between an amount string and
 * a list of digit cells, one cell per money unit. Units are numbered 0 for 分 up to 11, and a range
 * {start, end} covers the units start..end inclusive. Cell i holds unit end - i, so the highest
 * unit comes first. Empty cells, zero fill and leading-zero removal are checked one helper at a
 * time.
 */
#include "AmountCells.h"

#include <QtTest>

namespace {

// "5,6,,8" -> {"5","6","","8"}
QStringList cellsOf(const QString &text)
{
    // Empty parts are kept, so ",,,5" gives four cells and the first three are empty.
    return text.split(QLatin1Char(','));
}

} // namespace

class TestAmountCells : public QObject
{
    Q_OBJECT

private slots:
    void cellsToAmount_data();
    void cellsToAmount();
    void amountToCells_data();
    void amountToCells();
    void zeroFillAndPrefixZero_data();
    void zeroFillAndPrefixZero();
    void cellOfUnit();
    void unitCaption();
};

// The last cell is unit unitStart, and each earlier cell is one unit higher. With "1,2" and
// unitStart 3, the 2 is unit 3 (十) and the 1 is unit 4, so the amount is 120.00. An empty cell
// between digits reads as 0; all cells empty give an empty string, while all-zero cells give 0.00.
void TestAmountCells::cellsToAmount_data()
{
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("unitStart");
    QTest::addColumn<QString>("amount");

    QTest::newRow("lone 分") << ",,,5" << 0 << "0.05";
    QTest::newRow("lone 角") << ",,5," << 0 << "0.50";
    QTest::newRow("gap counts as 0") << "5,6,,8" << 0 << "56.08";
    QTest::newRow("empty last cell") << "5,6,7," << 0 << "56.70";
    QTest::newRow("leading zeros") << "0,0,0,1,0,0" << 0 << "1.00";
    QTest::newRow("zeros before 元 kept one") << ",0,0,5" << 0 << "0.05";
    QTest::newRow("all empty") << ",,," << 0 << "";
    QTest::newRow("all zero") << "0,0,0" << 0 << "0.00";
    QTest::newRow("range from 元") << ",,5" << 2 << "5.00";
    QTest::newRow("range from 十") << "1,2" << 3 << "120.00";
    QTest::newRow("full range") << "1,2,3,4,5,6,7,8,9,0,1,2" << 0 << "1234567890.12";
}

void TestAmountCells::cellsToAmount()
{
    QFETCH(QString, cells);
    QFETCH(int, unitStart);
    QFETCH(QString, amount);
    QCOMPARE(AmountCells::cellsToAmount(cellsOf(cells), unitStart), amount);
}

// For "5678.00" in {0,5} the six cells are units 5..0, giving 5,6,7,8,0,0. Text that cannot be
// written in the range yields false and leaves every cell empty. That covers a sign, letters, a
// lone point, two points, too many whole digits and non-zero digits outside the range.
void TestAmountCells::amountToCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<QString>("cells");

    QTest::newRow("amount") << "5678.00" << 0 << 5 << true << "5,6,7,8,0,0";
    QTest::newRow("one decimal") << "5678.9" << 0 << 5 << true << "5,6,7,8,9,0";
    QTest::newRow("no point") << "56" << 0 << 3 << true << "5,6,0,0";
    QTest::newRow("empty is 0.00") << "" << 0 << 4 << true << "0,0,0,0,0";
    QTest::newRow("lone decimals") << ".05" << 0 << 2 << true << "0,0,5";
    QTest::newRow("third decimal cut") << "1.239" << 0 << 2 << true << "1,2,3";
    QTest::newRow("blanks around") << " 7.5 " << 0 << 2 << true << "7,5,0";
    QTest::newRow("leading zeros beyond range") << "000012.00" << 0 << 3 << true << "1,2,0,0";
    QTest::newRow("largest") << "9999999999.99" << 0 << 11 << true << "9,9,9,9,9,9,9,9,9,9,9,9";
    QTest::newRow("too large") << "12345.00" << 0 << 5 << false << ",,,,,";
    QTest::newRow("eleven digits") << "12345678901" << 0 << 11 << false << ",,,,,,,,,,,";
    QTest::newRow("decimals outside range") << "5.50" << 2 << 4 << false << ",,";
    QTest::newRow("whole amount in range from 元") << "5.00" << 2 << 4 << true << "0,0,5";
    QTest::newRow("negative") << "-5.00" << 0 << 4 << false << ",,,,";
    QTest::newRow("letters") << "12a" << 0 << 4 << false << ",,,,";
    QTest::newRow("lone point") << "." << 0 << 2 << false << ",,";
    QTest::newRow("two points") << "1.2.3" << 0 << 4 << false << ",,,,";
}

void TestAmountCells::amountToCells()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, fits);
    QFETCH(QString, cells);

    // Pre-filled with "stale" to show that the output list is replaced entirely, on failure too.
    QStringList result{QStringLiteral("stale")};
    QCOMPARE(AmountCells::amountToCells(text, {start, end}, &result), fits);
    QCOMPARE(result, cellsOf(cells));
    // fitsUnitRange must agree with the success flag of amountToCells.
    QCOMPARE(AmountCells::fitsUnitRange(text, {start, end}), fits);
}

// fillZeroToTrail writes 0 into the empty cells after index from. removePrefixZero then blanks the
// zeros before the first non-zero digit, except cells at index keepFrom or later; -1 keeps none.
// For ",,," with from 1, cells 2 and 3 become 0 and are then cleared again as leading zeros.
void TestAmountCells::zeroFillAndPrefixZero_data()
{
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("keepFrom");
    QTest::addColumn<QString>("result");

    QTest::newRow("fill right of typed digit") << ",,5,,," << 2 << -1 << ",,5,0,0,0";
    QTest::newRow("no fill from last cell") << ",,5,6," << 4 << -1 << ",,5,6,";
    QTest::newRow("leading zeros cleared") << "0,0,0,0,5" << 0 << -1 << ",,,,5";
    QTest::newRow("zeros from 元 kept") << "0,0,0,0,5" << 0 << 2 << ",,0,0,5";
    QTest::newRow("scan stops at digit") << "0,3,0,0" << 0 << -1 << ",3,0,0";
    QTest::newRow("empty gap filled then cleared") << ",,," << 1 << -1 << ",,,";
}

void TestAmountCells::zeroFillAndPrefixZero()
{
    QFETCH(QString, cells);
    QFETCH(int, from);
    QFETCH(int, keepFrom);
    QFETCH(QString, result);

    QStringList list = cellsOf(cells);
    AmountCells::fillZeroToTrail(&list, from);
    AmountCells::removePrefixZero(&list, keepFrom);
    QCOMPARE(list, cellsOf(result));
}

// Cell index is end - unit when the unit lies in the range: 11 - 2 = 9 and 6 - 2 = 4. Unit 2 is
// below start 3 and unit 7 is above end 6, so both of those give -1.
void TestAmountCells::cellOfUnit()
{
    QCOMPARE(AmountCells::cellOfUnit(2, {0, 11}), 9);
    QCOMPARE(AmountCells::cellOfUnit(2, {2, 6}), 4);
    QCOMPARE(AmountCells::cellOfUnit(2, {3, 6}), -1);
    QCOMPARE(AmountCells::cellOfUnit(7, {0, 6}), -1);
}

// Units 11 down to 0 give one caption each; 12 and -1 lie outside and give an empty string.
void TestAmountCells::unitCaption()
{
    QStringList captions;
    for (int unit = 11; unit >= 0; --unit)
        captions << AmountCells::unitCaption(unit);
    QCOMPARE(captions.join(QString()), QStringLiteral("十亿千百十万千百十元角分"));
    QCOMPARE(AmountCells::unitCaption(12), QString());
    QCOMPARE(AmountCells::unitCaption(-1), QString());
}

QTEST_APPLESS_MAIN(TestAmountCells)
#include "tst_amountcells.moc"
