/*
 * Styles a QLabel with one style sheet built from two stored values, the text colour and the font
 * size in pixels as text. Each setter stores its value and rebuilds the whole sheet, so earlier
 * settings are kept.
 */
#include "UIKitLabel.h"

#include "LenConverter.h"
#include "TypographyTool.h"

UIKitLabel::UIKitLabel(const QString &text, UIKitLabel::Type type, QWidget *parent)
    : QLabel(text, parent), fontPxSz(TypographyTool::defualtFontSz())
{
    TypographyTool::setFontHint(this);
    initStyleProperties(type);
    updateStyleSheet();
}

void UIKitLabel::initStyleProperties(UIKitLabel::Type type)
{
    // A type other than the two named keeps the default colour and the font size set by the
    // constructor.
    if (type == Primary) {
        m_color = "#404040";
        fontPxSz = TypographyTool::defualtFontSz();
    } else if (type == Secondary) {
        m_color = "#909090";
        fontPxSz = TypographyTool::assistFontSz();
    }
}

void UIKitLabel::updateStyleSheet()
{
    // fontPxSz is text and goes in as is before px; disabled text always takes the light grey.
    setStyleSheet("UIKitLabel{color: " + m_color + ";font-size: " + fontPxSz +
                  "px;padding: 0.1em;}UIKitLabel:disabled{color: " + disabledColor + ";}");
}

void UIKitLabel::setFontRemSz(double x)
{
    fontPxSz = LenConverter::remToStrPx(x);
    updateStyleSheet();
}

void UIKitLabel::setColor(const QString &color)
{
    m_color = color;
    updateStyleSheet();
}

void UIKitLabel::setRemWidth(double w)
{
    setFixedWidth(LenConverter::remToPx(w));
}

void UIKitLabel::setRemHeight(double h)
{
    setFixedHeight(LenConverter::remToPx(h));
}
