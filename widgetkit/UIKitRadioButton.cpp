/*
 * Builds the radio button's whole look as one style sheet from two rem values, the font size and
 * the indicator edge, converted to pixels. The indicator pictures come from Qt resources, one each
 * for unchecked, unchecked hover, unchecked pressed and checked.
 */
#include "UIKitRadioButton.h"

#include "LenConverter.h"
#include "TypographyTool.h"

UIKitRadioButton::UIKitRadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
    TypographyTool::setFontHint(this);
    updateStyleSheet();
}

void UIKitRadioButton::updateStyleSheet()
{
    // The indicator is square: one converted value sets both width and height.
    const QString indicator = LenConverter::remToStrPx(m_indicatorSz);
    setStyleSheet(
        "UIKitRadioButton{padding: 0.1em;color: #404040;font-size: " +
        LenConverter::remToStrPx(m_fontRemSz) +
        "px;}UIKitRadioButton::indicator{width: " + indicator + "px;height: " + indicator +
        "px;}UIKitRadioButton::indicator:unchecked{image: "
        "url(:/Radio/images/radio_unchecked.svg);}UIKitRadioButton::indicator:unchecked:hover{"
        "image: url(:/Radio/images/radio_unchecked_hover.svg);}UIKitRadioButton::indicator:"
        "unchecked:pressed{image: url(:/Radio/images/radio_unchecked_press.svg);}"
        "UIKitRadioButton::indicator:checked{image: url(:/Radio/images/radio_checked.svg);}");
}
