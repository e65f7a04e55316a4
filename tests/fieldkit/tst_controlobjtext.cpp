/*
 * Tests ControlObjText, a text object whose font is refitted to its bounding rect according to its
 * text-filling rule. Each case sets the rect, and for point sizes a physical rect, before the
 * content, then reads back font(), textOption() or the signal counts. The wrapped helper repeats a
 * word-or-anywhere wrap with QTextLayout, so the fitted font is checked by a layout of the test's
 * own. The rules named for shrinking lower the pixel size from the style size of 15, while the
 * word wrap and none rules keep it.
 */
#include "ControlObjText.h"
#include "TestFonts.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTextLayout>
#include <QtTest>

namespace {

// At the style size of 15 pixels this text overflows every narrow rect used below, so a shrinking
// rule has work to do.
const QString WideText = QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789");

// Line count and total height of the text wrapped into lines of the width.
QPair<int, qreal> wrapped(const QString &text, const QFont &font, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The line width has to be set before height is read, because which text goes on the line,
        // and so its height, depends on the width.
        line.setLineWidth(width);
        height += line.height();
        ++lines;
    }
    layout.endLayout();
    return qMakePair(lines, height);
}

} // namespace

// Each slot is a QtTest case; a slot ending in _data feeds rows to the slot of the same name
// without the suffix.
class TestControlObjText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::installFontSubstitutions(); }
    void defaults();
    void fixedRulesKeepTheStyleSize_data();
    void fixedRulesKeepTheStyleSize();
    void shrinkFitsOrReachesOne_data();
    void shrinkFitsOrReachesOne();
    void wrapAndShrinkFitsOrSingleLine();
    void prefixCountsAndAlignmentDoesNotRefit();
    void styleFlagsAndModification();
    void fontStyleAtOnceAsTheSetters_data();
    void fontStyleAtOnceAsTheSetters();
    void pointSizeFollowsScale();
    void unknownRuleBuildsDefaultFont();
    void textOptionByRule_data();
    void textOptionByRule();
};

void TestControlObjText::defaults()
{
    // A new object is expected to have no object type, a style size of 15 pixels for 9 pt, colour
    // 0, no style flags, and to be unmodified; pixSzToPointSz gives 0 before any rect is set.
    ControlObjText text;
    QCOMPARE(text.objType(), OBJ_NONE);
    QCOMPARE(text.type(), 65535);
    QCOMPARE(text.textFillingRule(), TextFillingWordWrapAndShrink);
    QVERIFY(text.prefix().isEmpty());
    QCOMPARE(text.horAlign(), Qt::Alignment(Qt::AlignLeft));
    QCOMPARE(text.verAlign(), Qt::Alignment(Qt::AlignVCenter));
    QCOMPARE(text.fontFamily(), QStringLiteral("宋体"));
    QCOMPARE(text.font().family(), QStringLiteral("宋体"));
    QCOMPARE(text.fontPtSz(), 9.0);
    QCOMPARE(text.fontPixSz(), 15);
    QCOMPARE(text.font().pixelSize(), 15);
    QCOMPARE(text.fontColor(), 0u);
    QVERIFY(!text.isBold() && !text.isItalic() && !text.isUnderline() && !text.isStrikeOut());
    QVERIFY(!text.isModified());
    QCOMPARE(text.pixSzToPointSz(15), 0.0);
}

void TestControlObjText::fixedRulesKeepTheStyleSize_data()
{
    QTest::addColumn<int>("rule");
    QTest::newRow("word wrap") << 0;
    QTest::newRow("none") << 3;
}

// The 20×10 rect is far too small for the text, yet these rules leave the font at its style size.
void TestControlObjText::fixedRulesKeepTheStyleSize()
{
    QFETCH(int, rule);
    ControlObjText text;
    text.setBoundingRect(QRectF(0, 0, 20, 10));
    text.setTextFillingRule(Text_Filling_Rule(rule));
    text.setContentData(WideText);
    QCOMPARE(text.font().pixelSize(), 15);
}

void TestControlObjText::shrinkFitsOrReachesOne_data()
{
    QTest::addColumn<qreal>("width");
    QTest::newRow("fits after shrinking") << qreal(150);
    QTest::newRow("never fits") << qreal(3);
    QTest::newRow("zero width") << qreal(0);
}

// The fitted size must be the largest that fits: either the text fits at that size and not at one
// pixel more, or the size has reached the floor of 1, as the zero-width row must.
void TestControlObjText::shrinkFitsOrReachesOne()
{
    QFETCH(qreal, width);
    ControlObjText text;
    text.setBoundingRect(QRectF(0, 0, width, 20));
    text.setTextFillingRule(TextFillingShrink);
    text.setContentData(WideText);
    const QFont font = text.font();
    QVERIFY(font.pixelSize() < 15);
    QVERIFY(font.pixelSize() >= 1);
    const bool fits = QFontMetricsF(font).horizontalAdvance(WideText) <= width;
    QVERIFY(fits || font.pixelSize() == 1);
    if (font.pixelSize() > 1) {
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        QVERIFY(QFontMetricsF(larger).horizontalAdvance(WideText) > width);
    }
}

void TestControlObjText::wrapAndShrinkFitsOrSingleLine()
{
    ControlObjText text;
    text.setBoundingRect(QRectF(0, 0, 120, 24));
    text.setContentData(WideText);
    const QFont font = text.font();
    QVERIFY(font.pixelSize() < 15);
    const QPair<int, qreal> extent = wrapped(WideText, font, 120);
    // Fitting means the wrapped text takes a single line or stays under the 24-unit height.
    const bool fits = extent.first < 2 || extent.second < 24;
    QVERIFY(fits || font.pixelSize() == 1);

    // A value on one line is never shrunk, even when the line is taller.
    text.setBoundingRect(QRectF(0, 0, 400, 4));
    // The rect is set before the content, so the refit for "short" already sees the 400×4 rect.
    text.setContentData(QStringLiteral("short"));
    QCOMPARE(text.font().pixelSize(), 15);
}

// A refit happens on content and prefix changes but not on alignment: a manual 40-pixel font
// survives setHorAlign, while setPrefix refits the combined text "Amount due:12" into 60 units.
void TestControlObjText::prefixCountsAndAlignmentDoesNotRefit()
{
    ControlObjText text;
    text.setBoundingRect(QRectF(0, 0, 60, 20));
    text.setTextFillingRule(TextFillingShrink);
    text.setContentData(QStringLiteral("12"));
    QCOMPARE(text.font().pixelSize(), 15);

    QFont manual = text.font();
    manual.setPixelSize(40);
    QSignalSpy fontSpy(&text, &ControlObjText::fontChanged);
    text.setFont(manual);
    QCOMPARE(fontSpy.count(), 1);
    text.setHorAlign(Qt::AlignRight);
    QCOMPARE(text.font().pixelSize(), 40);

    QSignalSpy prefixSpy(&text, &ControlObjText::prefixChanged);
    text.setPrefix(QStringLiteral("Amount due:"));
    QCOMPARE(prefixSpy.count(), 1);
    QCOMPARE(fontSpy.count(), 1); // the re-fit does not announce its font
    QVERIFY(text.font().pixelSize() < 15);
    QVERIFY(QFontMetricsF(text.font()).horizontalAdvance(QStringLiteral("Amount due:12")) <= 60 ||
            text.font().pixelSize() == 1);
}

void TestControlObjText::styleFlagsAndModification()
{
    ControlObjText text;
    // setFont alone leaves the modified flag clear; each style setter and setFontColor sets it.
    text.setFont(QFont());
    QVERIFY(!text.isModified());
    text.setIsUnderline(true);
    QVERIFY(text.isModified());
    QVERIFY(text.font().underline());
    text.setIsBold(true);
    text.setIsItalic(true);
    text.setIsStrikeOut(true);
    QCOMPARE(text.font().weight(), int(QFont::Bold));
    QVERIFY(text.font().italic() && text.font().strikeOut());
    // Clearing the flag first shows that the colour change alone sets it again.
    text.setIsModified(false);
    text.setFontColor(0xFF0000);
    QVERIFY(text.isModified());
    QCOMPARE(text.fontColor(), 0xFF0000u);
}

void TestControlObjText::fontStyleAtOnceAsTheSetters_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strikeOut");
    QTest::addColumn<bool>("italic");
    QTest::newRow("wrap and shrink, plain")
        << int(TextFillingWordWrapAndShrink) << "Liberation Sans" << false << false << false
        << false;
    QTest::newRow("wrap and shrink, bold italic")
        << int(TextFillingWordWrapAndShrink) << "Liberation Serif" << true << false << false
        << true;
    QTest::newRow("shrink, every flag")
        << int(TextFillingShrink) << "Liberation Mono" << true << true << true << true;
    QTest::newRow("no filling, underline")
        << int(TextFillingNone) << "Liberation Sans" << false << true << false << false;
}

// setFontStyle must give the same font as the four flag setters and the family setter, and emit
// fontFamilyChanged once and fontChanged not at all.
void TestControlObjText::fontStyleAtOnceAsTheSetters()
{
    QFETCH(int, rule);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(bool, strikeOut);
    QFETCH(bool, italic);
    ControlObjText oneByOne;
    ControlObjText atOnce;
    for (ControlObjText *text : {&oneByOne, &atOnce}) {
        text->setBoundingRect(QRectF(0, 0, 90, 22));
        text->setTextFillingRule(Text_Filling_Rule(rule));
        text->setContentData(WideText);
        // Starting from the opposite bold value makes the bold change real in every row, and
        // clearing modified shows that setFontStyle sets it.
        text->setIsBold(!bold);
        text->setIsModified(false);
    }
    oneByOne.setFontFamily(family);
    oneByOne.setIsBold(bold);
    oneByOne.setIsUnderline(underline);
    oneByOne.setIsStrikeOut(strikeOut);
    oneByOne.setIsItalic(italic);
    QSignalSpy familySpy(&atOnce, &ControlObjText::fontFamilyChanged);
    QSignalSpy fontSpy(&atOnce, &ControlObjText::fontChanged);
    atOnce.setFontStyle(family, bold, underline, strikeOut, italic);

    QCOMPARE(familySpy.count(), 1);
    QCOMPARE(fontSpy.count(), 0);
    QVERIFY(atOnce.isModified());
    QCOMPARE(atOnce.fontFamily(), family);
    QCOMPARE(atOnce.isBold(), bold);
    QCOMPARE(atOnce.isUnderline(), underline);
    QCOMPARE(atOnce.isStrikeOut(), strikeOut);
    QCOMPARE(atOnce.isItalic(), italic);
    QCOMPARE(atOnce.font(), oneByOne.font());
}

void TestControlObjText::pointSizeFollowsScale()
{
    ControlObjText text;
    text.setBoundingRect(QRectF(0, 0, 200, 40));
    text.setPhyRect(QRectF(0, 0, 100, 20));
    QSignalSpy spy(&text, &ControlObjText::fontPtSzChanged);
    text.setFontPtSz(12);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(text.fontPixSz(), 8);
    QCOMPARE(text.font().pixelSize(), 8);
    QVERIFY(qAbs(text.pixSzToPointSz(8) - 8 * 0.5 * 72 / 25.4) < 1e-9);
}

void TestControlObjText::unknownRuleBuildsDefaultFont()
{
    // A rule number outside the known ones is expected to give a default QFont and the plain
    // WordWrap mode, unlike any known rule.
    ControlObjText text;
    text.setTextFillingRule(Text_Filling_Rule(7));
    QCOMPARE(text.font(), QFont());
    QCOMPARE(text.textOption().wrapMode(), QTextOption::WordWrap);
}

void TestControlObjText::textOptionByRule_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("wrap");
    QTest::newRow("0") << 0 << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTest::newRow("1") << 1 << int(QTextOption::NoWrap);
    QTest::newRow("2") << 2 << int(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTest::newRow("3") << 3 << int(QTextOption::NoWrap);
}

// The option's alignment joins the horizontal and vertical settings whatever the rule.
void TestControlObjText::textOptionByRule()
{
    QFETCH(int, rule);
    QFETCH(int, wrap);
    ControlObjText text;
    text.setTextFillingRule(Text_Filling_Rule(rule));
    text.setHorAlign(Qt::AlignHCenter);
    text.setVerAlign(Qt::AlignBottom);
    QCOMPARE(int(text.textOption().wrapMode()), wrap);
    QCOMPARE(text.textOption().alignment(), Qt::AlignHCenter | Qt::AlignBottom);
}

QTEST_MAIN(TestControlObjText)
#include "tst_controlobjtext.moc"
