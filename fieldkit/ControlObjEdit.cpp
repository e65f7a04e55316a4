/*
 * Keeps an edit field's value as text in the content and derives from it a display string,
 * m_formattedText, that depends on the input format. A value is first checked against a format
 * pattern and an optional user pattern, and then shown as text, a number, an amount in words, a
 * serial number or a number laid out by a pattern. An editor inside a proxy widget covers the
 * object in input mode. Typed text flows back through syncContentData, and values set from outside
 * flow into the editor through syncEditor, which in print mode only marks the editor stale until
 * readyForEdit shows it. Long values are cut to what the box can show, and the rest is kept in
 * m_hiddenTail and joined again on every edit.
 */
#include "ControlObjEdit.h"

#include "AmountInWords.h"
#include "FieldKitLog.h"
#include "NumberPattern.h"
#include "TextEdit.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QGraphicsProxyWidget>
#include <QPainter>
#include <QRegExp>
#include <QSignalBlocker>

namespace {

// An optional minus, then either one to ten digits, or up to ten digits, a dot and any decimals;
// e.g. -12.5, .75 and 12. match, while 12345678901 and a lone minus do not.
const char SignedDecimalPattern[] = "(^\\-?[0-9]{1,10}$)|(^\\-?[0-9]{0,10}\\.{1}[0-9]*$)";
// Only zeros with at most one dot and at least one zero, e.g. 0, 00.0, .0 and 0. match, while a
// lone dot does not.
const char AllZeroPattern[] = "(^0+\\.{0,1}0*$)|(^0*\\.{0,1}0+$)|^0+$";

bool isAmountFormat(int format)
{
    // The amount formats are taken as the contiguous range of the enum from InputFormatMoneyCN1 to
    // InputFormatMoneyEN.
    return format >= InputFormatMoneyCN1 && format <= InputFormatMoneyEN;
}

} // namespace

ControlObjEdit::ControlObjEdit(QGraphicsItem *parent)
    : ControlObjText(parent), m_customizedFormat(QStringLiteral("#,##0.00"))
{
    m_objType = OBJ_EDIT;
    m_textEdit = new TextEdit;
    m_widgetPrxy = new QGraphicsProxyWidget(this);
    m_widgetPrxy->setWidget(m_textEdit);
    m_widgetPrxy->setMinimumSize(0, 0);
    m_widgetPrxy->setVisible(false);
    // Focus given to the object passes on to the proxy, and so to the editor.
    setFocusProxy(m_widgetPrxy);
    // Typed changes become content here; syncTextEditContent blocks signals so that its own
    // setPlainText does not come back through this slot.
    connect(m_textEdit, &QPlainTextEdit::textChanged, this, &ControlObjEdit::syncContentData);
    // Sets the check pattern to none for plain text and marks the new object modified.
    setFormatType(InputFormatText);
}

ControlObjEdit::~ControlObjEdit()
{
    // Taken out of the proxy first so that the editor is deleted here and not by the proxy.
    m_widgetPrxy->setWidget(nullptr);
    delete m_textEdit;
    delete m_widgetPrxy;
}

void ControlObjEdit::renew()
{
    if (!isResetAtRenew())
        return;
    // A serial number counts up by one at each renew instead of going back to the preset, e.g.
    // 0099 becomes 0100.
    if (m_formatType == InputFormatSerialNum)
        increaseSerialNum();
    else
        setContentData(presetData());
}

void ControlObjEdit::setBoundingRect(const QRectF &rect)
{
    ControlObjText::setBoundingRect(rect);
    syncTextEditGeometry();
    // How much of the content the editor holds depends on the box size, so a resize splits the
    // content again when part of it was held back.
    if (!m_hiddenTail.isEmpty())
        syncTextEditContent();
}

void ControlObjEdit::setContentData(const QVariant &data)
{
    // The value is stored as given, then the editor is refreshed (or marked stale in print mode)
    // and the display text rebuilt from the value's string form.
    ControlObjPrototype::setContentData(data);
    syncEditor();
    applyContentText(data.toString());
}

void ControlObjEdit::syncContentData()
{
    // The editor holds only the shown part, so the hidden tail is appended to keep the stored
    // value whole, e.g. a 300-character value with 256 shown keeps its last 44 after each
    // keystroke.
    const QString text = m_textEdit->toPlainText() + m_hiddenTail;
    // Stored directly, not through setContentData, so the editor is not reset while the user
    // types.
    m_contentData = QVariant(text);
    emit contentDataChanged();
    applyContentText(text);
}

void ControlObjEdit::applyContentText(const QString &text)
{
    // Both checks must pass; a failed check has already cleared m_formattedText, so an invalid
    // value shows no display text and the style is fitted to the prefix alone.
    if (isMatched(text) && isUsrDefineRegExpMatch(text))
        modifyTextAsFormatType();
    else
        emit invalidDataOccured();
    adjustTextStyle();
}

void ControlObjEdit::setPresetData(const QVariant &data)
{
    ControlObjPrototype::setPresetData(data);
    syncTextEditContent();
}

void ControlObjEdit::setPaintMode(const Paint_Mode &mode)
{
    // Only print mode hides the editor here; in other modes it stays as it is until readyForEdit
    // shows it.
    if (mode == PAINT_PRINT)
        m_widgetPrxy->setVisible(false);
    ControlObjPrototype::setPaintMode(mode);
}

bool ControlObjEdit::isValid()
{
    const QString text = contentData().toString();
    // Runs the same checks as a new value does; a failure also clears m_formattedText.
    return isMatched(text) && isUsrDefineRegExpMatch(text);
}

void ControlObjEdit::designPaint(QPainter *painter)
{
    fillBackground(painter, boundingRect());
    drawEditContent(painter);
    ControlObjPrototype::designPaint(painter);
}

void ControlObjEdit::inputPaint(QPainter *painter)
{
    fillBackground(painter, boundingRect());
    ControlObjPrototype::inputPaint(painter);
    // An empty display text, from an empty value, a failed check or a zero value with zero
    // clearing on, shows the placeholder instead.
    if (m_formattedText.isEmpty())
        drawPlaceholder(painter);
    else
        drawEditContent(painter);
}

void ControlObjEdit::printPaint(QPainter *painter)
{
    if (isPrint())
        drawEditContent(painter);
}

void ControlObjEdit::setPrefix(const QString &prefix)
{
    ControlObjText::setPrefix(prefix);
    syncTextEditContent();
}

void ControlObjEdit::setFont(const QFont &font)
{
    ControlObjText::setFont(font);
    if (paintMode() == PAINT_PRINT) {
        // The hidden editor's font, like its content, waits for syncStaleEditor.
        m_editorStale = true;
        return;
    }
    syncTextEditFont();
    // A new font changes how many characters are shown, so the split between the editor text and
    // the hidden tail is done again.
    if (!m_hiddenTail.isEmpty())
        syncTextEditContent();
}

void ControlObjEdit::adjustTextStyle()
{
    const QString text = prefix() + m_formattedText;
    adjustTextStyleFor(text.left(shownLength(text)));
}

void ControlObjEdit::setFormatType(const Input_Format &format)
{
    m_formatType = format;
    // The check pattern follows the format at once, so the next value set is judged by it; the
    // current display text is not recomputed here.
    syncMatchRegExp();
    m_textEdit->setFormatType(format);
    m_isModified = true;
}

void ControlObjEdit::setCustomizedFormat(const QString &pattern)
{
    m_customizedFormat = pattern;
    m_isModified = true;
}

void ControlObjEdit::setIsZeroClear(bool on)
{
    m_isZeroClear = on;
    m_isModified = true;
}

void ControlObjEdit::setUsrRegExpPattern(const QString &pattern)
{
    m_usrRegExpPattern = pattern;
    m_isModified = true;
}

void ControlObjEdit::setPlaceholder(const QString &text)
{
    m_placeholder = text;
}

void ControlObjEdit::setBorderColor(const QString &color)
{
    m_textEdit->setBorderColor(color);
}

void ControlObjEdit::readyForEdit()
{
    // Read-only objects never show the editor.
    if (isReadOnly())
        return;
    // Catches up on the values and fonts that were set in print mode before the editor becomes
    // visible.
    syncStaleEditor();
    m_widgetPrxy->setVisible(true);
    m_textEdit->selectAll();
    m_textEdit->setFocus(Qt::OtherFocusReason);
    m_textEdit->moveCursor(QTextCursor::End);
}

void ControlObjEdit::syncTextEditContent()
{
    const QVariant data = contentData();
    // A double is shown with two decimals, e.g. 3.14159 gives 3.14 and 5.0 gives 5.00; any other
    // value uses its string form.
    const QString text = data.type() == QVariant::Double ? QString::number(data.toDouble(), 'f', 2)
                                                         : data.toString();
    const int shown = shownLength(text);
    // With a bound of 256, a 300-character value puts 256 characters in the editor and 44 in
    // m_hiddenTail; a short value leaves the tail empty.
    m_hiddenTail = text.mid(shown);
    // Without the block, setPlainText would call syncContentData and write the shortened text back
    // as the content.
    const QSignalBlocker blocker(m_textEdit);
    m_textEdit->setPlainText(text.left(shown));
}

// The editor is hidden in print mode, where a batch sets every value once per
// row: laying each one out in the editor would cost about as much as printing
// it. The editor catches up before it is shown again.
void ControlObjEdit::syncEditor()
{
    if (paintMode() == PAINT_PRINT)
        m_editorStale = true;
    else
        syncTextEditContent();
}

void ControlObjEdit::syncStaleEditor()
{
    if (!m_editorStale)
        return;
    // Cleared first so this work runs once for each stay in print mode.
    m_editorStale = false;
    syncTextEditFont();
    syncTextEditContent();
}

// The editor and the fitting of the font lay out everything they are given,
// and a long value (an old memo field, a client value) would hold the
// program up for many seconds. They get what the box can show; the rest of
// the content stays in m_hiddenTail and is joined to what the user types, so
// the value is kept whole.
int ControlObjEdit::shownLength(const QString &text) const
{
    int length = qMin(text.size(), shownCharacterBound());
    // A cut between the halves of a surrogate pair would leave half a character, so the cut moves
    // back one, e.g. a bound of 256 with a pair at indices 255 and 256 shows 255 code units.
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
        --length;
    return length;
}

// More characters than the box can show in its own font (before any
// shrinking to fit), each line at most full of the narrowest glyph. Fitting
// and painting both use the text cut there, so what is shrunk to fit is what
// is printed.
int ControlObjEdit::shownCharacterBound() const
{
    // Asked several times for every value set and drawn, and a batch sets
    // one per row: measured again only when the font or the box changed.
    const QFont font = baseStyleFont();
    const QSizeF size = boundingRect().size();
    if (m_characterBound.bound >= 0 && m_characterBound.box == size &&
        m_characterBound.font == font)
        return m_characterBound.bound;
    const QFontMetricsF metrics(font);
    // The narrowest of a few characters that are thin in most fonts stands in for the font's
    // narrowest glyph.
    qreal narrowest = metrics.horizontalAdvance(QLatin1Char('i'));
    for (const QChar c : QStringLiteral(" .,:;'|!l"))
        narrowest = qMin(narrowest, metrics.horizontalAdvance(c));
    const QRectF box = boundingRect();
    const qreal lines = box.height() / qMax(metrics.lineSpacing(), 1.0) + 2;
    // For example, a 100 by 40 box with a line spacing of 20 and a narrowest advance of 4 gives
    // (40/20+2) * (100/2+2) = 4 * 52 = 208, which the lower bound raises to 256.
    const qreal perLine = box.width() / qMax(narrowest / 2, 1.0) + 2;
    // The bound always lies between 256 and 1048576 characters, whatever the font or box.
    m_characterBound = {font, size, int(qBound(256.0, lines * perLine, 1024.0 * 1024.0))};
    return m_characterBound.bound;
}

void ControlObjEdit::syncTextEditGeometry()
{
    const QRectF rect = boundingRect();
    const int b = borderWpx();
    // The proxy extends by the border width on each side, e.g. a 100 by 30 box with a 2 pixel
    // border gives a 104 by 34 editor placed 2 up and 2 left.
    m_widgetPrxy->setGeometry(QRectF(qRound(rect.x()) - b, qRound(rect.y()) - b,
                                     qRound(rect.width()) + 2 * b, qRound(rect.height()) + 2 * b));
}

void ControlObjEdit::syncTextEditFont()
{
    m_textEdit->setFont(font());
    // The editor wraps as the painted text does.
    m_textEdit->setWordWrapMode(textOption().wrapMode());
}

void ControlObjEdit::syncMatchRegExp()
{
    // Text and Remark get no pattern, and isMatched accepts them without one.
    switch (m_formatType) {
    case InputFormatText:
    case InputFormatRemark:
        m_matchRegExpPattern.clear();
        break;
    case InputFormatDigit:
        // Checked with exactMatch, so the whole text must be digits with at most one dot; an empty
        // text also matches.
        m_matchRegExpPattern = QStringLiteral("^[0-9]*\\.?[0-9]*");
        break;
    case InputFormatSerialNum:
        // One or more digits, so an empty serial number fails.
        m_matchRegExpPattern = QStringLiteral("^[0-9]+$");
        break;
    default:
        if (isAmountFormat(m_formatType) || m_formatType == InputFormatCustomize)
            m_matchRegExpPattern = QLatin1String(SignedDecimalPattern);
        break;
    }
}

bool ControlObjEdit::isMatched(const QString &text)
{
    if (m_formatType == InputFormatText || m_formatType == InputFormatRemark)
        return true;
    // A failed match clears m_formattedText, so nothing from an earlier value is drawn for a
    // rejected one.
    if (QRegExp(m_matchRegExpPattern).exactMatch(text))
        return true;
    m_formattedText.clear();
    return false;
}

bool ControlObjEdit::isUsrDefineRegExpMatch(const QString &text)
{
    if (m_usrRegExpPattern.isEmpty())
        return true;
    const QRegExp usrRegExp(m_usrRegExpPattern);
    // A pattern that does not compile can judge nothing; it is ignored
    // rather than rejecting every value the user types.
    if (!usrRegExp.isValid()) {
        qCWarning(lcFieldKit) << "Ignoring invalid user pattern" << m_usrRegExpPattern << ":"
                              << usrRegExp.errorString();
        return true;
    }
    if (usrRegExp.exactMatch(text))
        return true;
    m_formattedText.clear();
    return false;
}

bool ControlObjEdit::isAllZero(const QString &text)
{
    return QRegExp(QLatin1String(AllZeroPattern)).exactMatch(text);
}

void ControlObjEdit::handleAllZero()
{
    // Gives the format's fixed zero wording; formats not listed keep the empty text that
    // modifyTextAsFormatType set.
    switch (m_formatType) {
    case InputFormatMoneyCN1:
    case InputFormatMoneyCN2:
    case InputFormatMoneyCN4USD:
        m_formattedText = QStringLiteral("零元整");
        break;
    case InputFormatMoneyCN3:
        m_formattedText = QStringLiteral("零圆整");
        break;
    case InputFormatMoneyCN5:
        m_formattedText = QStringLiteral("零元零角零分");
        break;
    case InputFormatMoneyEN:
        m_formattedText = QStringLiteral("AND CENTS ONLY");
        break;
    default:
        break;
    }
}

void ControlObjEdit::modifyTextAsFormatType()
{
    m_formattedText.clear();
    const QVariant data = contentData();
    // A signed zero or a value below one cent passes the amount check but
    // reads as zero once cut to two decimals; the words would be a bare 负
    // or ONLY, so such an amount follows the zero rule too.
    const bool zeroAmount =
        isAmountFormat(m_formatType) && AmountInWords::isZeroAmount(data.toString());
    // The zero test applies to every format, so a Text value of 000 also shows as empty, or as the
    // zero wording for amounts when zero clearing is off.
    if (isAllZero(data.toString()) || zeroAmount) {
        if (!m_isZeroClear)
            handleAllZero();
        return;
    }
    switch (m_formatType) {
    case InputFormatText:
    case InputFormatDigit:
        // A double keeps at most six significant digits, e.g. 1234567.0 gives 1.23457e+06 and 0.5
        // gives 0.5.
        m_formattedText = data.type() == QVariant::Double ? QString::number(data.toDouble(), 'g', 6)
                                                          : data.toString();
        break;
    case InputFormatMoneyEN:
        convertDigitsToEnglishMoneyFormat();
        break;
    case InputFormatSerialNum:
    case InputFormatRemark:
        m_formattedText = data.toString();
        break;
    case InputFormatCustomize:
        m_formattedText = formatNumberByPattern(m_customizedFormat, data.toString().toDouble());
        break;
    default:
        if (isAmountFormat(m_formatType))
            m_formattedText = AmountInWords::formattedAmount(data.toString(), m_formatType);
        break;
    }
}

void ControlObjEdit::drawEditContent(QPainter *painter)
{
    painter->save();
    painter->setPen(QPen(QColor(QRgb(fontColor())), 1));
    painter->setFont(font());
    const QString text = prefix() + m_formattedText;
    // Cut to the same length the fitting used.
    painter->drawText(boundingRect(), text.left(shownLength(text)), textOption());
    painter->restore();
}

void ControlObjEdit::drawPlaceholder(QPainter *painter)
{
    painter->save();
    painter->setPen(QPen(QColor(Qt::gray), 1));
    // Drawn in gray, in the object's font without bold weight or italics.
    QFont plain = font();
    plain.setWeight(QFont::Normal);
    plain.setItalic(false);
    painter->setFont(plain);
    painter->drawText(boundingRect(), m_placeholder, textOption());
    painter->restore();
}

void ControlObjEdit::increaseSerialNum()
{
    const QString old = contentData().toString();
    const QString increased = sumOfNumString(old, QStringLiteral("1"));
    setContentData(increased);
}

QString ControlObjEdit::sumOfNumString(const QString &a, const QString &b)
{
    // Adds two decimal digit strings from the right; the result keeps the longer string's length,
    // plus a leading 1 on a final carry, e.g. 999 + 1 gives 1000 and 007 + 5 gives 012.
    const QString &longer = a.size() >= b.size() ? a : b;
    const QString &shorter = a.size() >= b.size() ? b : a;
    const auto digitValue = [](const QString &s, int fromRight) {
        if (fromRight >= s.size())
            return 0;
        const QChar c = s.at(s.size() - 1 - fromRight);
        // A non-digit counts as 0, e.g. A9 + 1 gives 10.
        return c.isDigit() ? c.digitValue() : 0;
    };
    QString sum(longer.size(), QLatin1Char('0'));
    int carry = 0;
    for (int i = 0; i < longer.size(); ++i) {
        const int d = digitValue(longer, i) + digitValue(shorter, i) + carry;
        carry = d > 9 ? 1 : 0;
        // d is at most 19, so subtracting 10 on a carry leaves one digit.
        sum[longer.size() - 1 - i] = QLatin1Char(char('0' + d - 10 * carry));
    }
    return carry ? QStringLiteral("1") + sum : sum;
}

void ControlObjEdit::convertDigitsToMoneyFormat()
{
    // Appends to the current display text rather than replacing it.
    m_formattedText += AmountInWords::rawCapitalText(contentData().toString());
}

void ControlObjEdit::convertDigitsToEnglishMoneyFormat()
{
    m_formattedText = AmountInWords::englishText(contentData().toString());
}

void ControlObjEdit::completeSuffix()
{
    m_formattedText = AmountInWords::completeSuffix(m_formattedText);
}

void ControlObjEdit::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // A click opens the editor only in input mode.
    if (paintMode() == PAINT_INPUT)
        readyForEdit();
    ControlObjText::mousePressEvent(event);
}

void ControlObjEdit::focusInEvent(QFocusEvent *event)
{
    // Focus opens the editor in any paint mode, and readyForEdit still refuses read-only objects.
    readyForEdit();
    ControlObjText::focusInEvent(event);
}
