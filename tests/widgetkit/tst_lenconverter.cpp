/*
 * Unit tests for LenConverter's rem arithmetic and TypographyTool's font helpers. Most tests set
 * the static LenConverter::m_rem directly and run conversions through table rows that carry a
 * std::function, comparing the returned text at rem 12 and at rem 10. cleanup puts m_rem back to 0
 * after each test. The expected numbers show the scaling: rem values are multiplied by m_rem,
 * while "ini" design pixels match px times m_rem/12 and so pass through unchanged at rem 12.
 * Further tests pin the rounding rule, the width threshold that picks 10 or 12, and zero results
 * before any rem is set.
 */
#include "LenConverter.h"
#include "TypographyTool.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <functional>

using Call = std::function<QString()>;
// Registered so that data rows can hold a callable that is invoked once per rem value.
Q_DECLARE_METATYPE(Call)

class TestLenConverter : public QObject
{
    Q_OBJECT

private slots:
    // Keeps a rem set by one test from leaking into the next.
    void cleanup() { LenConverter::m_rem = 0; }
    void workedValues_data();
    void workedValues();
    void rounding_data();
    void rounding();
    void remFollowsAvailableWidth_data();
    void remFollowsAvailableWidth();
    void initRemUsesPrimaryScreen();
    void designPixelsAreDevicePixelsAtRem12();
    void everyConversionIsZeroBeforeInitRem_data();
    void everyConversionIsZeroBeforeInitRem();
    void fontHintKeepsFamilySizeAndStyle();
};

namespace {
QString num(int v)
{
    return QString::number(v);
}
QString size(const QSize &s)
{
    return QString("%1x%2").arg(s.width()).arg(s.height());
}
} // namespace

void TestLenConverter::workedValues_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("atRem12");
    QTest::addColumn<QString>("atRem10");

    // Each row gives the expected text at rem 12 and at rem 10.
    auto row = [](const char *name, Call c, const char *r12, const char *r10) {
        QTest::newRow(name) << c << QString(r12) << QString(r10);
    };
    // 1.167 × 12 = 14.004 → 14, and 1.167 × 10 = 11.67 → 12.
    row(
        "remToPx(1.167)", [] { return num(LenConverter::remToPx(1.167)); }, "14", "12");
    row(
        "defualtFontSz", [] { return TypographyTool::defualtFontSz(); }, "14", "12");
    row(
        "remToPx(1.0)", [] { return num(LenConverter::remToPx(1.0)); }, "12", "10");
    row(
        "assistFontSz", [] { return TypographyTool::assistFontSz(); }, "12", "10");
    row(
        "remToPx(1.17)", [] { return num(LenConverter::remToPx(1.17)); }, "14", "12");
    row(
        "remToPx(2.5)", [] { return num(LenConverter::remToPx(2.5)); }, "30", "25");
    row(
        "remToPx(7.5)", [] { return num(LenConverter::remToPx(7.5)); }, "90", "75");
    // 0.25 × 10 = 2.5 rounds up to 3, the same as 0.25 × 12 = 3.
    row(
        "remToPx(0.25)", [] { return num(LenConverter::remToPx(0.25)); }, "3", "3");
    row(
        "remToStrPx(-1.5)", [] { return LenConverter::remToStrPx(-1.5); }, "-18", "-15");
    row(
        "iniRemToPx(18)", [] { return num(LenConverter::iniRemToPx(18)); }, "18", "15");
    row(
        "iniRemToStrPx(18)", [] { return LenConverter::iniRemToStrPx(18); }, "18", "15");
    row(
        "iniRemToPx(30)", [] { return num(LenConverter::iniRemToPx(30)); }, "30", "25");
    // 37 × 10 / 12 = 30.83 → 31, while at rem 12 the design pixels come back unchanged.
    row(
        "iniRemToPx(37)", [] { return num(LenConverter::iniRemToPx(37)); }, "37", "31");
    row(
        "iniRemToPx(98)", [] { return num(LenConverter::iniRemToPx(98)); }, "98", "82");
    // Each side is scaled on its own: 628 × 10 / 12 = 523.3 → 523 and 170 × 10 / 12 = 141.7 → 142.
    row(
        "iniRemToPxSz(628, 170)", [] { return size(LenConverter::iniRemToPxSz(628, 170)); },
        "628x170", "523x142");
    row(
        "pxToRem(15)", [] { return QString::number(LenConverter::pxToRem(15)); }, "1.25", "1.5");
    // 14 / 12 printed with QString's default six significant digits gives "1.16667".
    row(
        "pxToStrRem(14)", [] { return LenConverter::pxToStrRem(14); }, "1.16667", "1.4");
    row(
        "strRemToStrPx(1.5)", [] { return LenConverter::strRemToStrPx("1.5"); }, "18", "15");
    // A unit suffix or letters make the string unparsable, and the result is "0".
    row(
        "strRemToStrPx(1.5px)", [] { return LenConverter::strRemToStrPx("1.5px"); }, "0", "0");
    row(
        "strRemToStrPx(letters)", [] { return LenConverter::strRemToStrPx("abc"); }, "0", "0");
    row(
        "strPxToStrRem(15)", [] { return LenConverter::strPxToStrRem("15"); }, "1.25", "1.5");
    row(
        "strPxToStrRem(15px)", [] { return LenConverter::strPxToStrRem("15px"); }, "0", "0");
    row(
        "strPxToStrRem(letters)", [] { return LenConverter::strPxToStrRem("px"); }, "0", "0");
}

void TestLenConverter::workedValues()
{
    QFETCH(Call, call);
    QFETCH(QString, atRem12);
    QFETCH(QString, atRem10);
    // The same callable is run at both rem values in turn.
    LenConverter::m_rem = 12;
    QCOMPARE(call(), atRem12);
    LenConverter::m_rem = 10;
    QCOMPARE(call(), atRem10);
}

void TestLenConverter::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("2.5 up") << 2.5 << 3;
    QTest::newRow("2.4999 down") << 2.4999 << 2;
    QTest::newRow("3.49 down") << 3.49 << 3;
    QTest::newRow("0") << 0.0 << 0;
    // Positive halves round up, but every negative value here moves toward zero, -2.7 included.
    QTest::newRow("-1.5 toward zero") << -1.5 << -1;
    QTest::newRow("-2.5 toward zero") << -2.5 << -2;
    QTest::newRow("-2.7 toward zero") << -2.7 << -2;
}

void TestLenConverter::rounding()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(LenConverter::round(value), rounded);
}

void TestLenConverter::remFollowsAvailableWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("rem");
    // A width of 0 (no screen) and anything below 1920 gives 10; 1920 and above gives 12.
    QTest::newRow("no screen") << 0 << 10;
    QTest::newRow("1919") << 1919 << 10;
    QTest::newRow("1920") << 1920 << 12;
    QTest::newRow("2560") << 2560 << 12;
}

void TestLenConverter::remFollowsAvailableWidth()
{
    QFETCH(int, width);
    QFETCH(int, rem);
    // initRemForWidth both returns the rem and stores it, which rem() and remToPx then reflect.
    QCOMPARE(LenConverter::initRemForWidth(width), rem);
    QCOMPARE(LenConverter::rem(), rem);
    QCOMPARE(LenConverter::remToPx(1.0), rem);
}

void TestLenConverter::initRemUsesPrimaryScreen()
{
    const int width = QGuiApplication::primaryScreen()->availableSize().width();
    QCOMPARE(LenConverter::deviceWidth(), width);
    // The scale is the available width over the 1920 design reference, e.g. 2560 gives 1.333….
    QCOMPARE(LenConverter::scale(), width / 1920.0);
    QCOMPARE(LenConverter::initRem(), width >= 1920 ? 12 : 10);
    QCOMPARE(LenConverter::designReference(), 1920);
}

void TestLenConverter::designPixelsAreDevicePixelsAtRem12()
{
    LenConverter::m_rem = 12;
    // Checks every design pixel from 0 to 4000 for identity at rem 12, so no rounding drift
    // appears anywhere in that range.
    for (int px = 0; px <= 4000; ++px)
        QCOMPARE(LenConverter::iniRemToPx(px), px);
}

void TestLenConverter::everyConversionIsZeroBeforeInitRem_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("result");
    auto row = [](const char *name, Call c, const char *r) {
        QTest::newRow(name) << c << QString(r);
    };
    row(
        "remToPx", [] { return num(LenConverter::remToPx(2.0)); }, "0");
    row(
        "remToStrPx", [] { return LenConverter::remToStrPx(2.0); }, "0");
    row(
        "strRemToStrPx", [] { return LenConverter::strRemToStrPx("2"); }, "0");
    row(
        "iniRemToPx", [] { return num(LenConverter::iniRemToPx(30)); }, "0");
    row(
        "iniRemToStrPx", [] { return LenConverter::iniRemToStrPx(30); }, "0");
    row(
        "iniRemToPxSz", [] { return size(LenConverter::iniRemToPxSz(30, 30)); }, "0x0");
    row(
        "pxToRem", [] { return QString::number(LenConverter::pxToRem(14)); }, "0");
    row(
        "pxToStrRem", [] { return LenConverter::pxToStrRem(14); }, "0");
    row(
        "strPxToStrRem", [] { return LenConverter::strPxToStrRem("14"); }, "0");
    row(
        "defualtFontSz", [] { return TypographyTool::defualtFontSz(); }, "0");
}

void TestLenConverter::everyConversionIsZeroBeforeInitRem()
{
    QFETCH(Call, call);
    QFETCH(QString, result);
    // Set explicitly so the row doesn't depend on cleanup having run first.
    LenConverter::m_rem = 0;
    QCOMPARE(call(), result);
}

void TestLenConverter::fontHintKeepsFamilySizeAndStyle()
{
    QLabel label;
    QFont font("Noto Sans CJK SC", 17);
    font.setItalic(true);
    font.setBold(true);
    label.setFont(font);
    // Only the hinting preference may change; family, point size, italic and bold must survive it.
    TypographyTool::setFontHint(&label);
    QCOMPARE(label.font().hintingPreference(), QFont::PreferVerticalHinting);
    QCOMPARE(label.font().family(), font.family());
    QCOMPARE(label.font().pointSize(), 17);
    QVERIFY(label.font().italic());
    QVERIFY(label.font().bold());
}

QTEST_MAIN(TestLenConverter)
#include "tst_lenconverter.moc"
