/*
 * Exercises ControlObjEdit through Qt Test. Each private slot is one test, and each _data slot
 * fills rows that QFETCH reads back in the test of the same name. The tests cover the modified
 * flag, checking by format and the invalidDataOccured signal, the display text each format and
 * zero-clear setting builds from the content, serial arithmetic and renew, key filtering in the
 * embedded QPlainTextEdit, and painting into images. Tests that type put the object in a
 * QGraphicsScene and call readyForEdit first. The long-value tests check that the content keeps
 * the whole string while the editor holds only a leading part of it.
 */
#include "ControlObjEdit.h"
#include "ControlObjLabel.h"
#include "ObjectImage.h"
#include "TestFonts.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

namespace {

// qobject_cast yields null if the proxied widget is not a QPlainTextEdit, and every caller
// dereferences the result at once.
QPlainTextEdit *editorOf(const ControlObjEdit &edit)
{
    return qobject_cast<QPlainTextEdit *>(edit.widgetPrxy()->widget());
}

// Counts the pixels in area, edges included, whose gray level is below threshold. QRect(0, 0, 300,
// 60) runs x 0..299 and y 0..59, so 18,000 pixels are checked. A lower threshold counts only
// darker ink.
int darkPixels(const QImage &image, const QRect &area, int threshold)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < threshold)
                ++count;
    return count;
}

} // namespace

class TestControlObjEdit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before any test, so every later measurement and render uses the same
    // font substitutions.
    void initTestCase() { TestSupport::installFontSubstitutions(); }
    void defaults();
    void validationByFormat_data();
    void validationByFormat();
    void displayText_data();
    void displayText();
    void userPattern();
    void sumOfNumString_data();
    void sumOfNumString();
    void renewBySerialOrPreset();
    void doubleContent();
    void keyFilter_data();
    void keyFilter();
    void keyFilterEditingAndControlKeys();
    void typingInInputMode();
    void editorGeometryAndVisibility();
    void fittingMeasuresDisplayText();
    void longValueKeptWhole();
    void editorCatchesUpAfterPrintMode();
    void heldPartFollowsBoxAndFont_data();
    void heldPartFollowsBoxAndFont();
    void painting();
};

// A new edit object starts in text format with the default customized pattern, zero clear on, no
// pattern or placeholder, a hidden editor and the modified flag set, as a new label does. The flag
// is cleared before each setter so each can be judged alone: a placeholder is not a change, while
// the customized format, zero clear and the user pattern are.
void TestControlObjEdit::defaults()
{
    ControlObjEdit edit;
    QCOMPARE(edit.objType(), OBJ_EDIT);
    QCOMPARE(edit.formatType(), InputFormatText);
    QCOMPARE(edit.customizedFormat(), QStringLiteral("#,##0.00"));
    QVERIFY(edit.isZeroClear());
    QVERIFY(edit.usrRegExpPattern().isEmpty() && edit.placeholder().isEmpty());
    QVERIFY(!edit.widgetPrxy()->isVisible());
    QVERIFY(edit.isModified());

    ControlObjLabel label;
    QCOMPARE(label.objType(), OBJ_LABEL);
    QVERIFY(label.isModified());

    edit.setIsModified(false);
    edit.setPlaceholder(QStringLiteral("amount"));
    QVERIFY(!edit.isModified());
    edit.setCustomizedFormat(QStringLiteral("0.0"));
    QVERIFY(edit.isModified());
    edit.setIsModified(false);
    edit.setIsZeroClear(false);
    QVERIFY(edit.isModified());
    edit.setIsModified(false);
    edit.setUsrRegExpPattern(QStringLiteral("[0-9]*"));
    QVERIFY(edit.isModified());
}

// Formats are raw ints cast to Input_Format in the test. The rows expect text (0) and remark (9)
// to take anything, digit (1) to take empty text and one point at most, and serial (8) to need
// digits only. Amount and customize formats reject empty text but accept a sign and three
// decimals.
void TestControlObjEdit::validationByFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("text anything") << 0 << "a-b.c" << true;
    QTest::newRow("remark anything") << 9 << "x" << true;
    QTest::newRow("digit empty") << 1 << "" << true;
    QTest::newRow("digit trailing point") << 1 << "5." << true;
    QTest::newRow("digit leading point") << 1 << ".5" << true;
    QTest::newRow("digit decimal") << 1 << "12.34" << true;
    QTest::newRow("digit two points") << 1 << "1.2.3" << false;
    QTest::newRow("digit negative") << 1 << "-1" << false;
    QTest::newRow("serial empty") << 8 << "" << false;
    QTest::newRow("serial digits") << 8 << "0099" << true;
    QTest::newRow("serial point") << 8 << "1.0" << false;
    QTest::newRow("amount empty") << 2 << "" << false;
    QTest::newRow("amount negative three decimals") << 2 << "-12.345" << true;
    // Eleven integer digits are too many for format 4.
    QTest::newRow("amount eleven digits") << 4 << "12345678901" << false;
    QTest::newRow("english letters") << 7 << "12a" << false;
    QTest::newRow("customize negative") << 10 << "-12.345" << true;
    QTest::newRow("customize empty") << 10 << "" << false;
}

// A rejected value emits invalidDataOccured exactly once inside setContentData and leaves the
// display text empty. An accepted value emits nothing.
void TestControlObjEdit::validationByFormat()
{
    QFETCH(int, format);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    ControlObjEdit edit;
    edit.setFormatType(Input_Format(format));
    QSignalSpy invalid(&edit, &ControlObjEdit::invalidDataOccured);
    edit.setContentData(text);
    QCOMPARE(invalid.count(), valid ? 0 : 1);
    QCOMPARE(edit.isValid(), valid);
    if (!valid)
        QVERIFY(edit.formattedText().isEmpty());
}

// With zero clear on, a value that reads as zero shows as empty. With it off, the amount formats
// spell zero in their own words, while text, serial and customize still show nothing. Format 11
// lies outside the known set and gives empty text.
void TestControlObjEdit::displayText_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QVariant>("content");
    QTest::addColumn<bool>("zeroClear");
    QTest::addColumn<QString>("expected");

    QTest::newRow("text") << 0 << QVariant("abc") << true << "abc";
    QTest::newRow("text zero never shown") << 0 << QVariant("00") << false << "";
    QTest::newRow("text zero point zero") << 0 << QVariant("0.0") << true << "";
    QTest::newRow("digit double") << 1 << QVariant(12.5) << true << "12.5";
    QTest::newRow("cn1 zero cleared") << 2 << QVariant("0.00") << true << "";
    QTest::newRow("cn1 zero") << 2 << QVariant("0") << false << "零元整";
    QTest::newRow("cn2 zero") << 3 << QVariant(".0") << false << "零元整";
    QTest::newRow("cn3 zero") << 4 << QVariant("000") << false << "零圆整";
    QTest::newRow("usd zero") << 5 << QVariant("0.") << false << "零元整";
    QTest::newRow("cn5 zero") << 6 << QVariant("0") << false << "零元零角零分";
    QTest::newRow("en zero") << 7 << QVariant("0") << false << "AND CENTS ONLY";
    QTest::newRow("serial zero") << 8 << QVariant("0000") << false << "";
    QTest::newRow("customize zero") << 10 << QVariant("0") << false << "";
    // Amounts that read as zero after the cut to two decimals, or that carry
    // a sign: no bare 负 or ONLY.
    QTest::newRow("cn1 negative zero cleared") << 2 << QVariant("-0") << true << "";
    QTest::newRow("cn1 negative zero") << 2 << QVariant("-0.00") << false << "零元整";
    QTest::newRow("cn5 below a cent") << 6 << QVariant("0.009") << false << "零元零角零分";
    QTest::newRow("en negative zero cleared") << 7 << QVariant("-0") << true << "";
    QTest::newRow("en below a cent") << 7 << QVariant("0.001") << false << "AND CENTS ONLY";
    // A lone point reads as zero and is cleared.
    QTest::newRow("en lone point") << 7 << QVariant(".") << true << "";
    QTest::newRow("cn1") << 2 << QVariant("1005.5") << true << "壹仟零伍元伍角整";
    QTest::newRow("cn1 hundred million") << 2 << QVariant("100000000") << true << "壹亿元整";
    QTest::newRow("cn3") << 4 << QVariant("100") << true << "壹佰圆整";
    QTest::newRow("usd") << 5 << QVariant("12.34") << true << "壹拾贰元叁拾肆美分";
    QTest::newRow("cn5") << 6 << QVariant("12.3") << true << "壹拾贰元叁角零分";
    QTest::newRow("en") << 7 << QVariant("-7") << true << "Negative SEVEN ONLY";
    QTest::newRow("serial") << 8 << QVariant("0042") << true << "0042";
    QTest::newRow("remark") << 9 << QVariant("see back") << true << "see back";
    // Under the default #,##0.00 pattern, 7654321.5 gains group separators and a second decimal,
    // giving 7,654,321.50.
    QTest::newRow("customize") << 10 << QVariant("7654321.5") << true << "7,654,321.50";
    QTest::newRow("unknown format") << 11 << QVariant("") << true << "";
}

void TestControlObjEdit::displayText()
{
    QFETCH(int, format);
    QFETCH(QVariant, content);
    QFETCH(bool, zeroClear);
    QFETCH(QString, expected);
    // A fresh object per row means no earlier format or content leaks into the result.
    ControlObjEdit edit;
    edit.setFormatType(Input_Format(format));
    edit.setIsZeroClear(zeroClear);
    edit.setContentData(content);
    QCOMPARE(edit.formattedText(), expected);
}

// A user pattern overrides the text format's accept-all rule. A mismatch keeps the raw content but
// signals once, empties the display and marks the object invalid. The spy is attached after the
// matching value, so it counts only the mismatch.
void TestControlObjEdit::userPattern()
{
    ControlObjEdit edit;
    edit.setUsrRegExpPattern(QStringLiteral("[A-Z]+"));
    edit.setContentData(QStringLiteral("ABC"));
    QCOMPARE(edit.formattedText(), QStringLiteral("ABC"));
    QSignalSpy invalid(&edit, &ControlObjEdit::invalidDataOccured);
    edit.setContentData(QStringLiteral("abc"));
    QCOMPARE(invalid.count(), 1);
    QVERIFY(edit.formattedText().isEmpty());
    QCOMPARE(edit.contentData().toString(), QStringLiteral("abc"));
    QVERIFY(!edit.isValid());

    // A pattern that does not compile is ignored, not applied.
    edit.setUsrRegExpPattern(QStringLiteral("([A-Z"));
    edit.setContentData(QStringLiteral("abc"));
    // The count is still 1, so the pattern that failed to compile raised no new signal.
    QCOMPARE(invalid.count(), 1);
    QCOMPARE(edit.formattedText(), QStringLiteral("abc"));
    QVERIFY(edit.isValid());
}

// Sums are done digit by digit on decimal strings. The result keeps the longer operand's width
// (0099 + 1 = 0100, 1 + 0009 = 0010), and a final carry adds a digit. An empty operand acts as 0,
// and a non-digit adds as 0 in its place, so 1a9 + 1 = 110. The twenty-digit row lies beyond
// qint64.
void TestControlObjEdit::sumOfNumString_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("sum");
    QTest::newRow("leading zeros stay") << "0099"
                                        << "1"
                                        << "0100";
    QTest::newRow("carry adds a digit") << "999"
                                        << "1"
                                        << "1000";
    QTest::newRow("empty") << ""
                           << "1"
                           << "1";
    QTest::newRow("shorter first") << "1"
                                   << "0009"
                                   << "0010";
    QTest::newRow("non digit counts as zero") << "1a9"
                                              << "1"
                                              << "110";
    QTest::newRow("long") << "12345678901234567890"
                          << "9"
                          << "12345678901234567899";
}

void TestControlObjEdit::sumOfNumString()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, sum);
    // sumOfNumString is static, so no object is built.
    QCOMPARE(ControlObjEdit::sumOfNumString(a, b), sum);
}

// For the serial format, renew adds one to the content and keeps its width, so 0000 becomes 0001.
// An empty content becomes 1. With reset at renew off, renew leaves the serial as it is. For text,
// renew replaces the typed content with the preset.
void TestControlObjEdit::renewBySerialOrPreset()
{
    ControlObjEdit serial;
    serial.setFormatType(InputFormatSerialNum);
    serial.setContentData(QStringLiteral("0000"));
    // 0000 reads as zero and the serial format never shows zero, so the display stays empty until
    // renew.
    QVERIFY(serial.formattedText().isEmpty());
    serial.renew();
    QCOMPARE(serial.contentData().toString(), QStringLiteral("0001"));
    QCOMPARE(serial.formattedText(), QStringLiteral("0001"));
    serial.setContentData(QStringLiteral("0099"));
    // 0099 advances to 0100: the carry runs through both nines and the width stays at four.
    serial.increaseSerialNum();
    QCOMPARE(serial.formattedText(), QStringLiteral("0100"));
    serial.setContentData(QString());
    serial.renew();
    QCOMPARE(serial.contentData().toString(), QStringLiteral("1"));
    serial.setIsResetAtRenew(false);
    serial.renew();
    QCOMPARE(serial.contentData().toString(), QStringLiteral("1"));

    ControlObjEdit text;
    text.setPresetData(QStringLiteral("preset"));
    // Setting the preset alone leaves the editor empty; only renew copies the preset into it.
    QCOMPARE(editorOf(text)->toPlainText(), QString());
    text.setContentData(QStringLiteral("typed"));
    text.renew();
    QCOMPARE(text.formattedText(), QStringLiteral("preset"));
    QCOMPARE(editorOf(text)->toPlainText(), QStringLiteral("preset"));
}

// A double content is written into the editor with two decimals (12.50), while the display text
// keeps the shorter 12.5.
void TestControlObjEdit::doubleContent()
{
    ControlObjEdit edit;
    QSignalSpy changed(&edit, &ControlObjEdit::contentDataChanged);
    edit.setContentData(12.5);
    QCOMPARE(changed.count(), 1); // writing the editor does not feed back
    QCOMPARE(editorOf(edit)->toPlainText(), QStringLiteral("12.50"));
    QCOMPARE(edit.formattedText(), QStringLiteral("12.5"));
}

// A key that would break the format is dropped as it is typed. Digit keeps digits and one point,
// serial keeps digits only, and the amount formats refuse a minus sign, an eleventh integer digit,
// a third decimal and a second point. So 1.2.3 becomes 1.23: only the second point is dropped and
// the 3 still lands as a decimal. Format 11 drops every key.
void TestControlObjEdit::keyFilter_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("text all") << 0 << "-a 1."
                              << "-a 1.";
    QTest::newRow("remark all") << 9 << "x-y"
                                << "x-y";
    QTest::newRow("digit digits and point") << 1 << "1a.5-"
                                            << "1.5";
    QTest::newRow("serial digits only") << 8 << "1.2-3"
                                        << "123";
    QTest::newRow("amount no minus") << 2 << "-12"
                                     << "12";
    QTest::newRow("amount ten digits") << 2 << "12345678901"
                                       << "1234567890";
    QTest::newRow("amount two decimals") << 3 << "5.123"
                                         << "5.12";
    QTest::newRow("amount second point") << 7 << "1.2.3"
                                         << "1.23";
    QTest::newRow("customize checked too") << 10 << "1.999"
                                           << "1.99";
    QTest::newRow("unknown format drops") << 11 << "12"
                                          << "";
}

// Keys go straight to the proxied editor, so no view is shown. The content is expected to equal
// the filtered editor text.
void TestControlObjEdit::keyFilter()
{
    QFETCH(int, format);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QGraphicsScene scene;
    auto *edit = new ControlObjEdit;
    scene.addItem(edit);
    edit->setBoundingRect(QRectF(0, 0, 150, 30));
    edit->setFormatType(Input_Format(format));
    edit->readyForEdit();
    QSignalSpy invalid(edit, &ControlObjEdit::invalidDataOccured);
    QTest::keyClicks(editorOf(*edit), typed);
    QCOMPARE(editorOf(*edit)->toPlainText(), expected);
    QCOMPARE(edit->contentData().toString(), expected);
    if (format >= 2 && format <= 7)
        QCOMPARE(invalid.count(), 0); // undone keys are silent
}

void TestControlObjEdit::keyFilterEditingAndControlKeys()
{
    QGraphicsScene scene;
    auto *edit = new ControlObjEdit;
    scene.addItem(edit);
    edit->setBoundingRect(QRectF(0, 0, 150, 30));
    edit->setFormatType(InputFormatMoneyCN1);
    edit->readyForEdit();
    QPlainTextEdit *editor = editorOf(*edit);

    // Home, Enter, Delete and Ctrl+A are dropped in an amount format: the
    // cursor stays at the end and nothing is selected or replaced.
    QTest::keyClicks(editor, QStringLiteral("12"));
    QTest::keyClick(editor, Qt::Key_Home);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("3"));
    // The 3 lands after 12 only because Home was dropped; if Home had moved the cursor, the text
    // would read 312.
    QCOMPARE(editor->toPlainText(), QStringLiteral("123"));
    QCOMPARE(edit->formattedText(), QStringLiteral("壹佰贰拾叁元整"));

    // A paste skips the key check; the format's check still decides.
    QSignalSpy invalid(edit, &ControlObjEdit::invalidDataOccured);
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    // The clipboard text is appended at the cursor, which stayed at the end.
    QCOMPARE(edit->contentData().toString(), QStringLiteral("123x"));
    // The pasted x fails the amount check, so the signal fires once and the display empties while
    // the content keeps the x.
    QCOMPARE(invalid.count(), 1);
    QVERIFY(edit->formattedText().isEmpty());

    // Plain text takes Enter.
    edit->setFormatType(InputFormatText);
    QTest::keyClick(editor, Qt::Key_Return);
    // Changing the format keeps the editor text, and Enter now adds a newline at the end where the
    // cursor stayed.
    QCOMPARE(editor->toPlainText(), QStringLiteral("123x\n"));
}

// Drives real mouse and key events through a shown view. Clicking the label in input mode leaves
// its editor hidden, while clicking the edit shows its editor and sends the viewport's keys to it.
// Backspace removes the trailing 5, leaving 1005., and the jiao drops out of the display. Print
// mode hides the editor again.
void TestControlObjEdit::typingInInputMode()
{
    QGraphicsScene scene(0, 0, 400, 200);
    auto *edit = new ControlObjEdit;
    scene.addItem(edit);
    edit->setBoundingRect(QRectF(50, 50, 200, 40));
    edit->setFormatType(InputFormatMoneyCN1);
    edit->setPaintMode(PAINT_INPUT);
    auto *label = new ControlObjLabel;
    scene.addItem(label);
    label->setBoundingRect(QRectF(50, 120, 200, 40));
    label->setPaintMode(PAINT_INPUT);

    QGraphicsView view(&scene);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.resize(450, 250);
    view.show();
    QApplication::setActiveWindow(&view);
    // qWaitForWindowActive returns false if activation times out, which fails the test before any
    // click is sent.
    QVERIFY(QTest::qWaitForWindowActive(&view));

    // The label's box spans x 50..250 and y 120..160, so scene point (150, 140) falls inside it.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(150, 140));
    QVERIFY(!label->widgetPrxy()->isVisible());

    // (150, 70) falls inside the edit's box of x 50..250 and y 50..90.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(150, 70));
    QVERIFY(edit->widgetPrxy()->isVisible());
    QTest::keyClicks(view.viewport(), QStringLiteral("1005.5"));
    QCOMPARE(edit->contentData().toString(), QStringLiteral("1005.5"));
    QCOMPARE(edit->formattedText(), QStringLiteral("壹仟零伍元伍角整"));
    QTest::keyClick(view.viewport(), Qt::Key_Backspace);
    QCOMPARE(edit->formattedText(), QStringLiteral("壹仟零伍元整"));

    edit->setPaintMode(PAINT_PRINT);
    QVERIFY(!edit->widgetPrxy()->isVisible());
}

// A 100.4 by 20.6 box gives an editor at (-1, -1) sized 102 by 23. That matches the box rounded to
// 100 by 21, with one pixel added on every side. readyForEdit keeps the editor hidden while the
// object is read-only and shows it once that flag is cleared.
void TestControlObjEdit::editorGeometryAndVisibility()
{
    QGraphicsScene scene;
    auto *edit = new ControlObjEdit;
    scene.addItem(edit);
    edit->setBoundingRect(QRectF(0, 0, 100.4, 20.6));
    QCOMPARE(edit->widgetPrxy()->geometry(), QRectF(-1, -1, 102, 23));

    edit->setIsReadOnly(true);
    edit->readyForEdit();
    QVERIFY(!edit->widgetPrxy()->isVisible());
    edit->setIsReadOnly(false);
    edit->readyForEdit();
    QVERIFY(edit->widgetPrxy()->isVisible());
}

// A value far longer than the box (an old memo field) is kept whole, and
// the editor and the print take only what the box can show.
void TestControlObjEdit::longValueKeptWhole()
{
    QString value;
    // 16-character blocks are added until the size reaches 256 × 1024: 16,384 blocks give exactly
    // 262,144 characters.
    while (value.size() < 256 * 1024)
        value += QStringLiteral("0123456789abcdef");
    ControlObjEdit edit;
    edit.setBoundingRect(QRectF(0, 0, 300, 60));
    edit.setContentData(value);
    QCOMPARE(edit.contentData().toString(), value);
    QPlainTextEdit *editor = editorOf(edit);
    // The editor holds only a prefix of the value, under 20,000 characters for this 300 by 60 box.
    QVERIFY(editor->toPlainText().size() < 20000);
    QVERIFY(value.startsWith(editor->toPlainText()));

    // Typing keeps what the editor does not hold.
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(QStringLiteral("X"));
    // Typing at the start of the held part still keeps the unheld tail in the content, so the
    // result is X followed by the whole original value.
    QCOMPARE(edit.contentData().toString(), QStringLiteral("X") + value);

    // Printed as far as the box shows: as its first 20,000 characters print,
    // and nothing below the box.
    edit.setContentData(value);
    edit.setPaintMode(PAINT_PRINT);
    ControlObjEdit head;
    head.setBoundingRect(QRectF(0, 0, 300, 60));
    head.setContentData(value.left(20000));
    head.setPaintMode(PAINT_PRINT);
    const QImage printed = renderObject(&edit, QSize(320, 200));
    // The whole value prints exactly like its first 20,000 characters in the same box, so nothing
    // past them reaches the print.
    QCOMPARE(printed, renderObject(&head, QSize(320, 200)));
    QVERIFY(darkPixels(printed, QRect(0, 0, 300, 60), 128) > 0);
    // Rows from y 64 down lie below the 60-pixel box and stay free of ink, so the text never
    // spills past the box.
    QCOMPARE(darkPixels(printed, QRect(0, 64, 320, 136), 128), 0);
}

// With shrink filling, the font is fitted to the display text. Here that is the spelled-out
// English amount, not the digits. The result must fit 120 pixels or stop at pixel size 1. The
// editor takes the same pixel size and does not wrap.
void TestControlObjEdit::fittingMeasuresDisplayText()
{
    ControlObjEdit edit;
    edit.setBoundingRect(QRectF(0, 0, 120, 30));
    edit.setTextFillingRule(TextFillingShrink);
    edit.setFormatType(InputFormatMoneyEN);
    edit.setContentData(QStringLiteral("1234567891.99"));
    const QString shown = edit.formattedText();
    QVERIFY(edit.font().pixelSize() < 15);
    QVERIFY(QFontMetricsF(edit.font()).horizontalAdvance(shown) <= 120 ||
            edit.font().pixelSize() == 1);
    QCOMPARE(editorOf(edit)->font().pixelSize(), edit.font().pixelSize());
    QCOMPARE(editorOf(edit)->wordWrapMode(), QTextOption::NoWrap);
}

// Values taken in print mode (a batch row) reach the hidden editor when it is
// next shown, with the font fitted to them and the part it cannot hold kept.
void TestControlObjEdit::editorCatchesUpAfterPrintMode()
{
    QString value = QStringLiteral("A long value that needs a smaller font ");
    while (value.size() < 64 * 1024)
        value += QStringLiteral("0123456789abcdef");
    QGraphicsScene scene;
    auto *edit = new ControlObjEdit;
    scene.addItem(edit);
    edit->setBoundingRect(QRectF(0, 0, 300, 60));
    edit->setTextFillingRule(TextFillingShrink);
    edit->setPaintMode(PAINT_INPUT);
    // The editor first holds typed, so the later checks show that it was replaced.
    edit->setContentData(QStringLiteral("typed"));

    edit->setPaintMode(PAINT_PRINT);
    // This value arrives while the editor is hidden. The test relies on readyForEdit below to
    // bring the value into the editor.
    edit->setContentData(value);
    edit->setPaintMode(PAINT_INPUT);
    QCOMPARE(edit->contentData().toString(), value);
    edit->readyForEdit();
    QPlainTextEdit *editor = editorOf(*edit);
    // Holding more than 256 characters shows the editor took far more than the earlier typed text,
    // though still only a prefix of the value.
    QVERIFY(editor->toPlainText().size() > 256);
    QVERIFY(value.startsWith(editor->toPlainText()));
    // The editor's font follows the shrunk font fitted to the new value.
    QCOMPARE(editor->font().pixelSize(), edit->font().pixelSize());

    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(QStringLiteral("X"));
    // As in the memo case, typing keeps the tail that the editor does not hold.
    QCOMPARE(edit->contentData().toString(), QStringLiteral("X") + value);
}

// How much of a long value the editor holds depends on the box and the font:
// changed after the value, they give what they give set before it.
void TestControlObjEdit::heldPartFollowsBoxAndFont_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("larger box") << "larger box";
    QTest::newRow("smaller box") << "smaller box";
    QTest::newRow("monospaced family") << "monospaced family";
}

// Two objects get the same value and change in opposite orders. The held prefix must differ from
// what it was before the change and must equal that of the object changed first. The content stays
// whole either way.
void TestControlObjEdit::heldPartFollowsBoxAndFont()
{
    QFETCH(QString, change);
    QString value;
    while (value.size() < 64 * 1024)
        value += QStringLiteral("0123456789 abcdef ");
    // Any row other than the two box rows switches to a monospaced family.
    const auto apply = [&change](ControlObjEdit &edit) {
        if (change == QLatin1String("larger box"))
            edit.setBoundingRect(QRectF(0, 0, 900, 300));
        else if (change == QLatin1String("smaller box"))
            edit.setBoundingRect(QRectF(0, 0, 40, 20));
        else
            edit.setFontFamily(QStringLiteral("Liberation Mono"));
    };
    ControlObjEdit changedAfter;
    changedAfter.setBoundingRect(QRectF(0, 0, 300, 60));
    changedAfter.setContentData(value);
    const QString before = editorOf(changedAfter)->toPlainText();
    apply(changedAfter);

    ControlObjEdit changedBefore;
    changedBefore.setBoundingRect(QRectF(0, 0, 300, 60));
    apply(changedBefore);
    changedBefore.setContentData(value);

    const QString held = editorOf(changedAfter)->toPlainText();
    QVERIFY(held != before);
    QCOMPARE(held, editorOf(changedBefore)->toPlainText());
    QCOMPARE(changedAfter.contentData().toString(), value);
}

// In print mode with the print flag on, the 30-point digits ink well over 50 pixels below gray 80.
// With the flag off, not one pixel falls under 250, so the object draws nothing at all; the border
// is turned off above.
void TestControlObjEdit::painting()
{
    ControlObjEdit edit;
    edit.setBoundingRect(QRectF(0, 0, 200, 60));
    edit.setTextFillingRule(TextFillingNone);
    edit.setPhyRect(QRectF(0, 0, 50, 15)); // 4 units a millimetre: 42 px
    edit.setFontPtSz(30);
    edit.setHasBorder(false);
    edit.setContentData(QStringLiteral("8888"));
    edit.setPaintMode(PAINT_PRINT);
    const QRect area(0, 0, 200, 60);
    QVERIFY(darkPixels(renderObject(&edit, QSize(200, 60)), area, 80) > 50);
    edit.setIsPrint(false);
    QCOMPARE(darkPixels(renderObject(&edit, QSize(200, 60)), area, 250), 0);

    // Input mode without a value shows the placeholder in grey only.
    edit.setContentData(QString());
    edit.setPlaceholder(QStringLiteral("8888"));
    edit.setPaintMode(PAINT_INPUT);
    const QImage input = renderObject(&edit, QSize(200, 60));
    // The placeholder has many pixels under 200 but none under 80, so it is drawn in grey rather
    // than black.
    QVERIFY(darkPixels(input, area, 200) > 50);
    QCOMPARE(darkPixels(input, area, 80), 0);
}

// QTEST_MAIN builds the application object that the view, clipboard and widgets need, then runs
// the private slots in the order they are declared.
QTEST_MAIN(TestControlObjEdit)
#include "tst_controlobjedit.moc"
