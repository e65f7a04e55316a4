/*
 * Checks formatNumberByPattern against a table of pattern, value and expected text. The rows fix
 * grouping, decimal count, zero padding, rounding, sign placement with prefixes and suffixes, the
 * sign flip by a leading minus, and the fallback for an empty pattern.
 */
#include "NumberPattern.h"

#include <QtTest>

class TestNumberPattern : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
};

void TestNumberPattern::format_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("default grouped") << "#,##0.00" << 7654321.5 << "7,654,321.50";
    QTest::newRow("default below one") << "#,##0.00" << 0.5 << "0.50";
    QTest::newRow("default negative") << "#,##0.00" << -5.0 << "-5.00";
    // -0.001 rounds to 0.00 yet keeps its minus sign.
    QTest::newRow("negative rounds to zero keeps sign") << "#,##0.00" << -0.001 << "-0.00";
    QTest::newRow("prefix") << "¥#,##0.00" << 1000.0 << "¥1,000.00";
    // The minus goes after the prefix, not before it.
    QTest::newRow("prefix negative") << "¥#,##0.00" << -1000.0 << "¥-1,000.00";
    QTest::newRow("suffix") << "#,##0.00元" << 1000.0 << "1,000.00元";
    QTest::newRow("minus flips positive") << "-#,##0.00" << 5.0 << "-5.00";
    QTest::newRow("minus flips negative") << "-#,##0.00" << -5.0 << "5.00";
    // Five zeros pad 42 to five digits, grouped by the comma: "00,042".
    QTest::newRow("minimum digits grouped") << "00,000" << 42.0 << "00,042";
    QTest::newRow("no decimals rounds up") << "#,##0" << 1999.96 << "2,000";
    QTest::newRow("no decimals keeps integer") << "0" << 2.94 << "2";
    QTest::newRow("no decimals next integer") << "0" << 2.96 << "3";
    // An empty pattern uses general notation with six significant digits.
    QTest::newRow("empty pattern general") << "" << 1234567.891 << "1.23457e+06";
    QTest::newRow("several points") << "0.0.00" << 3.14159 << "3.14";
    // Hashes after the point still fix two decimals, so 3 prints as "3.00".
    QTest::newRow("hash decimals count") << "#,##0.##" << 3.0 << "3.00";
    QTest::newRow("hash integer still zero") << "#,###.##" << 0.5 << "0.50";
    QTest::newRow("no grouping char in integer") << "0" << 1234567.0 << "1234567";
    QTest::newRow("hash zero no grouping") << "#0" << 123456.0 << "123456";
    QTest::newRow("point as first separator") << "0.00" << 1234567.5 << "1234567.50";
    // With no decimals -0.2 rounds to "0" without a sign, unlike the two-decimal case above.
    QTest::newRow("zero suppresses sign") << "0" << -0.2 << "0";
    QTest::newRow("no number chars whole body") << "abc" << 5.0 << "5";
    // A comma directly before the point does not group.
    QTest::newRow("grouping at end of integer") << "#,.00" << 1234.5 << "1234.50";
}

void TestNumberPattern::format()
{
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(formatNumberByPattern(pattern, value), expected);
}

QTEST_MAIN(TestNumberPattern)
#include "tst_numberpattern.moc"
