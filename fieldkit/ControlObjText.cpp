/*
 * Builds and refits the font that the text kinds draw with. Each style setter stores its field and
 * calls adjustTextStyle. That call measures prefix plus content against the bounding rect under
 * the filling rule and applies the result through setFont, with signals blocked. Most setters then
 * emit their own change signal and set m_isModified. font_Shrink lowers the pixel size one step at
 * a time until a single line fits the width, and font_wordWrapAndShrink lowers it until the
 * wrapped text fits the height or takes one line. setFont itself only stores and emits
 * fontChanged; it never refits.
 */
#include "ControlObjText.h"

#include <QFontMetricsF>
#include <QSignalBlocker>
#include <QTextLayout>

ControlObjText::ControlObjText(QGraphicsItem *parent)
    : ControlObjPrototype(parent), m_fontFamily(QStringLiteral("宋体"))
{
    m_objType = OBJ_NONE;
    // Starts from the family and the default pixel size of 15; all style flags are still false, so
    // this matches baseStyleFont.
    QFont initial;
    initial.setFamily(m_fontFamily);
    initial.setPixelSize(m_fontPixSz);
    m_font = initial;
    emit fontChanged();
    // Refits for the current content under the default word-wrap-and-shrink rule, replacing the
    // font just set.
    adjustTextStyle();
}

void ControlObjText::setBoundingRect(const QRectF &rect)
{
    // The base resizes first, so the refit below measures against the new rect.
    ControlObjPrototype::setBoundingRect(rect);
    adjustTextStyle();
}

void ControlObjText::setContentData(const QVariant &data)
{
    // The value is stored first, so the refit measures the new text.
    ControlObjPrototype::setContentData(data);
    adjustTextStyle();
}

void ControlObjText::setTextFillingRule(const Text_Filling_Rule &rule)
{
    m_textFillingRule = rule;
    adjustTextStyle();
    emit textFillingRuleChanged();
    m_isModified = true;
}

void ControlObjText::setPrefix(const QString &prefix)
{
    m_prefix = prefix;
    adjustTextStyle();
    emit prefixChanged();
    m_isModified = true;
}

void ControlObjText::setFont(const QFont &font)
{
    // No fitting happens here, so a font set from outside stays in place until the next refit.
    m_font = font;
    emit fontChanged();
}

void ControlObjText::setFontFamily(const QString &family)
{
    m_fontFamily = family;
    adjustTextStyle();
    emit fontFamilyChanged();
    m_isModified = true;
}

void ControlObjText::adjustTextStyle()
{
    // Prefix and content are measured as one string, as they are drawn; e.g. prefix "¥" with
    // content "12" fits "¥12".
    adjustTextStyleFor(m_prefix + contentData().toString());
}

void ControlObjText::adjustTextStyleFor(const QString &text)
{
    // Blocks every signal of this object for the rest of the scope, so the setFont calls below
    // change m_font without emitting fontChanged.
    const QSignalBlocker blocker(this);
    switch (m_textFillingRule) {
    // Wrapping alone never changes the size: both this rule and the no-filling rule keep the plain
    // style font.
    case TextFillingWordWrap:
    case TextFillingNone:
        setFont(baseStyleFont());
        break;
    case TextFillingShrink:
        setFont(font_Shrink(text));
        break;
    case TextFillingWordWrapAndShrink:
        setFont(font_wordWrapAndShrink(text));
        break;
    // An unknown rule value falls back to a default-constructed font, which drops the chosen
    // family and size.
    default:
        setFont(QFont());
        break;
    }
    // Repaints the whole box, because the font may have changed even when the text did not.
    update(boundingRect());
}

void ControlObjText::setHorAlign(const Qt::Alignment &align)
{
    m_horAlign = align;
    emit horAlignChanged();
    m_isModified = true;
}

void ControlObjText::setVerAlign(const Qt::Alignment &align)
{
    m_verAlign = align;
    emit verAlignChanged();
    m_isModified = true;
}

void ControlObjText::setStyleFlag(bool &flag, bool on)
{
    // Writes through the reference into one of the four style members. Unlike the family setter,
    // this emits no change signal.
    flag = on;
    adjustTextStyle();
    m_isModified = true;
}

void ControlObjText::setIsBold(bool on)
{
    setStyleFlag(m_isBold, on);
}

void ControlObjText::setIsItalic(bool on)
{
    setStyleFlag(m_isItalic, on);
}

void ControlObjText::setIsUnderline(bool on)
{
    setStyleFlag(m_isUnderline, on);
}

void ControlObjText::setIsStrikeOut(bool on)
{
    setStyleFlag(m_isStrikeOut, on);
}

void ControlObjText::setFontStyle(const QString &family, bool bold, bool underline, bool strikeOut,
                                  bool italic)
{
    m_fontFamily = family;
    m_isBold = bold;
    m_isUnderline = underline;
    m_isStrikeOut = strikeOut;
    m_isItalic = italic;
    // One refit covers all five values instead of one refit per value.
    adjustTextStyle();
    emit fontFamilyChanged();
    m_isModified = true;
}

void ControlObjText::setFontPtSz(const double &pt)
{
    m_fontPtSz = pt;
    // Applies the new pixel size through setFont with no blocker active, so fontChanged is
    // emitted; no refit runs.
    syncFontPixSz();
    emit fontPtSzChanged();
    m_isModified = true;
}

void ControlObjText::setFontColor(const uint &rgb)
{
    // Only the stored colour changes; no signal is emitted and nothing is refitted.
    m_fontColor = rgb;
    m_isModified = true;
}

void ControlObjText::syncFontPixSz()
{
    m_fontPixSz = pointSzToPixSz(m_fontPtSz);
    // Keeps the current font's family, flags and any fitted state, and replaces only the pixel
    // size.
    QFont sized = m_font;
    sized.setPixelSize(m_fontPixSz);
    setFont(sized);
}

double ControlObjText::pixSzToPointSz(int px) const
{
    // Guards the division for an object with no width.
    if (width() == 0)
        return 0.0;
    // Converts scene pixels to millimetres through phyWidth/width, then millimetres to points at
    // 72 per 25.4 mm; e.g. 50 mm over 200 px with px 15 gives 3.75 mm, about 10.6 pt.
    return phyWidth() * px / width() * 72 / 25.4;
}

QTextOption ControlObjText::textOption() const
{
    QTextOption option(m_horAlign | m_verAlign);
    switch (m_textFillingRule) {
    case TextFillingWordWrap:
    case TextFillingWordWrapAndShrink:
        // Both wrapping rules let a word too long for a line break anywhere, the same wrap mode
        // that font_wordWrapAndShrink measures with.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        break;
    case TextFillingShrink:
    case TextFillingNone:
        option.setWrapMode(QTextOption::NoWrap);
        break;
    default:
        // Unknown rule values wrap at word boundaries only.
        option.setWrapMode(QTextOption::WordWrap);
        break;
    }
    return option;
}

QFont ControlObjText::baseStyleFont() const
{
    QFont font;
    font.setFamily(m_fontFamily);
    font.setPixelSize(m_fontPixSz);
    font.setWeight(m_isBold ? QFont::Bold : QFont::Normal);
    font.setItalic(m_isItalic);
    font.setUnderline(m_isUnderline);
    font.setStrikeOut(m_isStrikeOut);
    return font;
}

QFont ControlObjText::font_Shrink(const QString &text) const
{
    QFont font = baseStyleFont();
    const qreal available = boundingRect().width();
    // Measures the whole text as one unwrapped line and drops one pixel per pass until it fits the
    // box width.
    while (QFontMetricsF(font).horizontalAdvance(text) > available) {
        const int px = font.pixelSize();
        // Sizes of 2 and below go to 1 and the loop then stops, so a text that never fits ends at
        // pixel size 1 instead of looping forever.
        font.setPixelSize(px > 2 ? px - 1 : 1);
        if (font.pixelSize() < 2)
            break;
    }
    return font;
}

namespace {

// Lays the text out in lines of the given width; returns the line count and
// the total height.
QPair<int, qreal> wrappedExtent(const QString &text, const QFont &font, const QTextOption &option,
                                qreal lineWidth)
{
    // Each createLine takes as much text as fits lineWidth under the option's wrap mode. Lines are
    // stacked from y 0, so y ends as their summed height.
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++lines;
    }
    layout.endLayout();
    return qMakePair(lines, y);
}

} // namespace

QFont ControlObjText::font_wordWrapAndShrink(const QString &text) const
{
    QFont font = baseStyleFont();
    const qreal w = boundingRect().width();
    const qreal h = boundingRect().height();
    QTextOption option(m_horAlign | m_verAlign);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Stops when the layout has fewer than two lines (an empty text gives zero lines) or when the
    // stacked height is below the box height. Otherwise it drops one pixel and lays out again.
    // E.g. three 18 px lines in a 50 px box total 54, so the font shrinks; a floor of pixel size 1
    // ends the loop.
    forever
    {
        const QPair<int, qreal> extent = wrappedExtent(text, font, option, w);
        if (extent.first < 2 || h > extent.second)
            break;
        const int px = font.pixelSize();
        font.setPixelSize(px >= 3 ? px - 1 : 1);
        if (font.pixelSize() <= 1)
            break;
    }
    return font;
}
