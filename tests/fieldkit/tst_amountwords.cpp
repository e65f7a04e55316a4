/*
 * Tests AmountInWords::formattedAmount. Formats 2 to 6 give Chinese capital texts that differ in
 * the yuan character and the ending, format 7 gives English, and format 8 gives an empty string.
 * Fixed tables of cases are checked first. Two property tests follow. Below a hundred million
 * yuan, the result must equal rawCapitalText passed through literalSuffixRules. Above it, the
 * result must read as the hundred-millions part followed by the rest, read on its own. All amounts
 * in the generated tests are integer cents turned into text by centsText.
 */
#include "AmountInWords.h"

#include <QRandomGenerator>
#include <QRegExp>
#include <QtTest>

namespace {

// The zero and suffix rules exactly as they stand for amounts below a
// hundred million; the library must agree with them there.
QString literalSuffixRules(QString text)
{
    // Order matters: dropping a unit after 零 can leave zeros side by side, so runs are collapsed
    // only afterwards, and 零万 and 零元 are removed only once runs are single. For example "壹拾零元零角伍分"
    // becomes "壹拾零元零伍分", and then "壹拾元零伍分".
    text.replace(QRegExp(QStringLiteral("零(亿|仟|佰|拾|角)")), QStringLiteral("零"));
    text.replace(QRegExp(QStringLiteral("零+")), QStringLiteral("零"));
    text.replace(QStringLiteral("零万"), QStringLiteral("万"));
    text.replace(QStringLiteral("零元"), QStringLiteral("元"));
    text.replace(QStringLiteral("零分"), QStringLiteral("整"));
    return text;
}

QString centsText(qint64 cents)
{
    // Splits integer cents into whole yuan and a two-digit, zero-padded fraction, so 1005 gives
    // "10.05" and 50 gives "0.50".
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

qint64 between(QRandomGenerator &random, qint64 low, qint64 high)
{
    // Returns a value in [low, high).
    return low + qint64(random.generate64() % quint64(high - low));
}

QString format2(qint64 cents)
{
    return AmountInWords::formattedAmount(centsText(cents), 2);
}

} // namespace

class TestAmountWords : public QObject
{
    Q_OBJECT

private slots:
    void tables();
    void capital_data();
    void capital();
    void english_data();
    void english();
    void belowHundredMillionFollowsRules();
    void hundredMillionsReadAsSections();
};

// Checks the table sizes and sample entries. The English entries carry the spaces around each
// word.
void TestAmountWords::tables()
{
    QCOMPARE(capitalNumerals.size(), 10);
    QCOMPARE(plainNumerals.size(), 10);
    QCOMPARE(plainUnits.size(), 12);
    QCOMPARE(capitalUnits.size(), 12);
    QCOMPARE(englishOnes.size(), 21);
    QCOMPARE(englishTens.size(), 10);
    QCOMPARE(capitalNumerals.at(9), QStringLiteral("玖"));
    QCOMPARE(plainNumerals.at(0), QStringLiteral("〇"));
    QCOMPARE(plainUnits.at(10), QStringLiteral("亿"));
    QCOMPARE(capitalUnits.at(11), QStringLiteral("拾"));
    QCOMPARE(englishOnes.at(20), QStringLiteral(" TWENTY "));
    QVERIFY(englishTens.at(0).isEmpty() && englishTens.at(1).isEmpty());
    QCOMPARE(englishTens.at(9), QStringLiteral(" NINETY "));
}

// Rows show that format 3 reads like format 2 and format 4 writes 圆 instead of 元. Format 5 reads
// the two decimals as one count of 美分. Format 6 ends in 零分 where format 2 ends in 整.
void TestAmountWords::capital_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("expected");

    QTest::newRow("2 zero inside") << 2 << "10.05"
                                   << "壹拾元零伍分";
    QTest::newRow("2 one decimal") << 2 << "12.3"
                                   << "壹拾贰元叁角整";
    QTest::newRow("2 hundred") << 2 << "100"
                               << "壹佰元整";
    QTest::newRow("2 only tenths") << 2 << "0.5"
                                   << "伍角整";
    QTest::newRow("2 zero in thousands") << 2 << "1005.5"
                                         << "壹仟零伍元伍角整";
    QTest::newRow("2 zero after wan") << 2 << "100500"
                                      << "壹拾万零伍佰元整";
    QTest::newRow("2 negative") << 2 << "-20"
                                << "负贰拾元整";
    QTest::newRow("2 negative tenths") << 2 << "-0.5"
                                       << "负伍角整";
    QTest::newRow("2 tens") << 2 << "10"
                            << "壹拾元整";
    QTest::newRow("2 zeros before cents") << 2 << "100.05"
                                          << "壹佰元零伍分";
    QTest::newRow("2 zeros inside") << 2 << "1001"
                                    << "壹仟零壹元整";
    QTest::newRow("2 wan then tenths") << 2 << "10000.5"
                                       << "壹万元伍角整";
    QTest::newRow("2 one cent") << 2 << "0.01"
                                << "壹分";
    // The third decimal is cut, not rounded: 12.345 reads 肆分, not 伍分.
    QTest::newRow("2 third decimal cut") << 2 << "12.345"
                                         << "壹拾贰元叁角肆分";
    // The whole part keeps at most ten digits, so the leading 1 of 12345678901 is lost.
    QTest::newRow("2 eleven digits lose the first") << 2 << "12345678901"
                                                    << "贰拾叁亿肆仟伍佰陆拾柒万捌仟玖佰零壹元整";
    QTest::newRow("2 largest") << 2 << "9999999999.99"
                               << "玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分";
    QTest::newRow("2 ten billion") << 2 << "1000000000"
                                   << "壹拾亿元整";
    QTest::newRow("2 hundred million") << 2 << "100000000"
                                       << "壹亿元整";
    QTest::newRow("2 yi ling wan") << 2 << "100010000"
                                   << "壹亿零壹万元整";
    QTest::newRow("2 yi qian wan") << 2 << "120000000"
                                   << "壹亿贰仟万元整";
    QTest::newRow("2 yi ling yuan") << 2 << "100000001"
                                    << "壹亿零壹元整";
    QTest::newRow("2 yi ling qian") << 2 << "100001000"
                                    << "壹亿零壹仟元整";
    QTest::newRow("2 yi jiao") << 2 << "100000000.5"
                               << "壹亿元伍角整";
    QTest::newRow("2 yi fen") << 2 << "100000000.05"
                              << "壹亿元零伍分";
    QTest::newRow("2 shi yi ling wan") << 2 << "1000010000"
                                       << "壹拾亿零壹万元整";
    QTest::newRow("2 negative yi") << 2 << "-2000000005"
                                   << "负贰拾亿零伍元整";
    QTest::newRow("3 same as 2") << 3 << "1005.5"
                                 << "壹仟零伍元伍角整";
    QTest::newRow("4 yuan written yuan") << 4 << "100"
                                         << "壹佰圆整";
    QTest::newRow("4 yi") << 4 << "100000000"
                          << "壹亿圆整";
    QTest::newRow("5 cents") << 5 << "12.34"
                             << "壹拾贰元叁拾肆美分";
    QTest::newRow("5 tenths only") << 5 << "12.3"
                                   << "壹拾贰元叁拾美分";
    QTest::newRow("5 zero tenths") << 5 << "12.05"
                                   << "壹拾贰元零伍美分";
    QTest::newRow("5 whole") << 5 << "12"
                             << "壹拾贰元整";
    QTest::newRow("5 ten cents") << 5 << "0.10"
                                 << "壹拾美分";
    QTest::newRow("6 whole") << 6 << "12"
                             << "壹拾贰元零分";
    QTest::newRow("6 tenths") << 6 << "12.3"
                              << "壹拾贰元叁角零分";
    QTest::newRow("6 hundred") << 6 << "100"
                               << "壹佰元零分";
    QTest::newRow("6 hundred million") << 6 << "100000000"
                                       << "壹亿元零分";
    QTest::newRow("8 is no amount") << 8 << "12"
                                    << "";
}

void TestAmountWords::capital()
{
    QFETCH(int, format);
    QFETCH(QString, amount);
    QFETCH(QString, expected);
    QCOMPARE(AmountInWords::formattedAmount(amount, format), expected);
}

// The cents follow the whole part as "CENTS n", and "ONLY" closes every text. A hundreds group
// ends in "AND" even when nothing follows it, and a minus sign becomes "Negative".
void TestAmountWords::english_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("expected");

    QTest::newRow("cents") << "12.34"
                           << "TWELVE CENTS THIRTY FOUR ONLY";
    QTest::newRow("hundred keeps and") << "100"
                                       << "ONE HUNDRED AND ONLY";
    QTest::newRow("hundred fifteen") << "215.5"
                                     << "TWO HUNDRED AND FIFTEEN CENTS FIFTY ONLY";
    QTest::newRow("thousand") << "1000"
                              << "ONE THOUSAND ONLY";
    QTest::newRow("thousands and cents") << "20000.07"
                                         << "TWENTY THOUSAND CENTS SEVEN ONLY";
    QTest::newRow("only cents") << "0.5"
                                << "CENTS FIFTY ONLY";
    QTest::newRow("one cent") << "0.01"
                              << "CENTS ONE ONLY";
    QTest::newRow("negative") << "-7"
                              << "Negative SEVEN ONLY";
    QTest::newRow("third decimal cut") << "12.345"
                                       << "TWELVE CENTS THIRTY FOUR ONLY";
    QTest::newRow("all groups")
        << "1234567891.99"
        << "ONE BILLION TWO HUNDRED THIRTY FOUR MILLION FIVE HUNDRED SIXTY SEVEN THOUSAND "
           "EIGHT HUNDRED AND NINETY ONE CENTS NINETY NINE ONLY";
    QTest::newRow("twenty one million") << "21000000"
                                        << "TWENTY ONE MILLION ONLY";
    QTest::newRow("tens without ones") << "90"
                                       << "NINETY ONLY";
    QTest::newRow("hundred and cents") << "100.05"
                                       << "ONE HUNDRED AND CENTS FIVE ONLY";
    QTest::newRow("thousand one") << "1001"
                                  << "ONE THOUSAND ONE ONLY";
    QTest::newRow("hundred million") << "100000000"
                                     << "ONE HUNDRED MILLION ONLY";
    QTest::newRow("largest")
        << "9999999999.99"
        << "NINE BILLION NINE HUNDRED NINETY NINE MILLION NINE HUNDRED NINETY NINE THOUSAND "
           "NINE HUNDRED AND NINETY NINE CENTS NINETY NINE ONLY";
}

void TestAmountWords::english()
{
    QFETCH(QString, amount);
    QFETCH(QString, expected);
    QCOMPARE(AmountInWords::formattedAmount(amount, 7), expected);
}

void TestAmountWords::belowHundredMillionFollowsRules()
{
    // Every amount with zeros and non-zeros in all the places that the zero
    // rules look at, plus a fixed random sweep over the whole range.
    QList<qint64> amounts;
    // Each value c, taken in steps of 7, is followed by its own last three digits (1001 gives
    // 1001001 cents). The same zero and non-zero patterns thus appear both above and below the
    // thousands.
    for (qint64 cents = 0; cents < 100000; cents += 7)
        amounts << cents * 1000 + cents % 1000;
    // A fixed seed keeps the random sweep the same on every run.
    QRandomGenerator random(20240611);
    for (int i = 0; i < 50000; ++i)
        amounts << between(random, 1, 10000000000LL);
    // Each of the 1023 non-zero 10-bit masks sets some of the ten digit places, and place p,
    // counted from the most significant, gets digit p % 9 + 1. Mask 1 gives 1000000000 cents,
    // which is 10,000,000.00 yuan; mask 1023 gives 1234567891.
    for (int mask = 1; mask < (1 << 10); ++mask) {
        qint64 cents = 0;
        for (int place = 0; place < 10; ++place)
            cents = cents * 10 + ((mask >> place) & 1) * (place % 9 + 1);
        amounts << cents;
    }
    for (qint64 cents : amounts) {
        // Both sides read the same cents text, so only the zero and suffix handling is compared.
        const QString raw = AmountInWords::rawCapitalText(centsText(cents));
        QCOMPARE(format2(cents), literalSuffixRules(raw));
    }
}

void TestAmountWords::hundredMillionsReadAsSections()
{
    // An amount of y hundred millions and a rest r reads as y 亿, then 零 when
    // r has no ten-millions digit, then r as it reads on its own.
    QRandomGenerator random(7);
    for (int i = 0; i < 20000; ++i) {
        // yi counts whole hundred millions of yuan, from 1 to 99.
        const qint64 yi = random.bounded(1, 100);
        qint64 rest = 0;
        // The four kinds of rest are: none; anything from 1.00 yuan to just under a hundred
        // million; multiples of 10,000 yuan, or of 100,000 yuan when i % 3 == 0; and whole amounts
        // of 1 to 9999 yuan.
        switch (i % 4) {
        case 0:
            rest = 0;
            break;
        case 1:
            rest = between(random, 100, 10000000000LL);
            break;
        case 2:
            rest = random.bounded(1, 100) * 1000000 * (i % 3 ? 1 : 10);
            break;
        default:
            rest = random.bounded(1, 10000) * 100;
            break;
        }
        // 10^10 cents is a hundred million yuan.
        const qint64 cents = yi * 10000000000LL + rest;
        // format2(yi * 100) reads yi whole yuan, for example 壹拾贰元整 for 12. chopped(2) strips the
        // ending 元整 so that 亿 can follow the number.
        QString expected = format2(yi * 100).chopped(2) + QStringLiteral("亿");
        if (rest == 0)
            expected += QStringLiteral("元整");
        else
            expected += (rest < 1000000000LL ? QStringLiteral("零") : QString()) + format2(rest);
        QCOMPARE(format2(cents), expected);
    }
}

QTEST_MAIN(TestAmountWords)
#include "tst_amountwords.moc"
