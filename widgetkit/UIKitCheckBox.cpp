/*
 * Builds the check box's style sheet from its stored font colour, font size and indicator size,
 * turning the rem values into pixel text; the constructor sets the font hint and applies the
 * defaults once.
 */
#include "UIKitCheckBox.h"

#include "LenConverter.h"
#include "TypographyTool.h"

UIKitCheckBox::UIKitCheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
    TypographyTool::setFontHint(this);
    updateStyleSheet();
}

void UIKitCheckBox::updateStyleSheet()
{
    // One value serves as both width and height, so the indicator is square.
    const QString indicator = LenConverter::remToStrPx(m_indicatorSz);
    setStyleSheet("UIKitCheckBox {spacing: 3px;padding: 0.1em;color: " + m_fontColor +
                  ";font-size: " + LenConverter::remToStrPx(m_fontRemSz) +
                  "px;}UIKitCheckBox::indicator {width: " + indicator + "px;height: " + indicator +
                  "px;}UIKitCheckBox::indicator:unchecked {image: "
                  "url(:/Check/images/uncheck.svg);}UIKitCheckBox::indicator:unchecked:hover "
                  "{image: url(:/Check/images/uncheck_hover.svg);}UIKitCheckBox::indicator:checked "
                  "{image: url(:/Check/images/check.svg);}");
}
