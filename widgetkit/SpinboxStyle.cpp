#include "SpinboxStyle.h"

// Builds the whole sheet as one string with className as the selector of every rule, so the same
// fields style both spin box classes. States override the base rule only in border (hover,
// pressed) or text colour (disabled and read-only share one rule). The up and down buttons are 1
// em wide at the top and bottom right of the border box, each with a 1 px margin on the right and
// on its outer edge, and take the hover and press background colours. The arrows come from
// resource SVGs, with separate images for the disabled and off states.
QString SpinboxStyle::sheet(const QString &c) const
{
    return c + " {color: " + textColor + ";background-color: " + bgColor +
           ";font-size: " + fontPxSz + "px;border: " + borderWidth + "px solid " + borderColor +
           ";selection-background-color: " + selectionBgColor + ";}" + c +
           ":hover {border: " + hoverBorderWidth + "px solid " + hoverBorderColor + ";}" + c +
           ":pressed {border: " + pressBorderWidth + "px solid " + pressBorderColor + ";}" + c +
           ":disabled," + c + ":read-only {color: " + disabledTextColor + ";}" + c +
           "::up-button," + c +
           "::up-button:disabled {subcontrol-origin: border;subcontrol-position: top right; "
           "width: 1.00em;background: " +
           buttonBgColor +
           ";border: none;margin-top: 1px;margin-right: 1px;margin-bottom: 0px;margin-left: "
           "0px;}" +
           c + "::up-button:hover {background: " + buttonHoverBgColor + ";}" + c +
           "::up-button:pressed {background: " + buttonPressBgColor + ";}" + c +
           "::up-arrow {image: url(:/SpinboxArrow/images/arrow_up.svg);width: 0.5em;height: "
           "0.3em;}" +
           c + "::up-arrow:disabled," + c +
           "::up-arrow:off {image: url(:/SpinboxArrow/images/arrow_up_disabled.svg);}" + c +
           "::down-button {subcontrol-origin: border;subcontrol-position: bottom right;width: "
           "1.00em;background: " +
           buttonBgColor +
           ";border: none;margin-top: 0px;margin-right: 1px;margin-bottom: 1px;margin-left: "
           "0px;}" +
           c + "::down-button:hover {background: " + buttonHoverBgColor + ";}" + c +
           "::down-button:pressed {background: " + buttonPressBgColor + ";}" + c +
           "::down-arrow {image: url(:/SpinboxArrow/images/arrow_down.svg);width: 0.5em;height: "
           "0.3em;}" +
           c + "::down-arrow:disabled," + c +
           "::down-arrow:off {image: url(:/SpinboxArrow/images/arrow_down_disabled.svg);}";
}
