/*
 * Builds the thin scroll bar sheet from fixed colours. Only the handle's right border depends on
 * the argument, and the sheet styles vertical bars only.
 */
#include "ThinScrollBarStyle.h"

namespace ThinScrollBarStyle {

QString sheet(HandleBorder border)
{
    const QString track = "#00000000";
    const QString handle = "#ffffff";
    const QString handleBorder = "#d3d3d3";
    const QString handleHover = "#f7f7f7";
    const QString handlePressed = "#e8e8e8";
    // WithoutRightBorder follows the 1 px border with a zero right width, which overrides that one
    // side; AllSides keeps all four.
    return "QScrollBar:vertical{ border: none;background: " + track +
           ";margin: 0px;padding: 0px;width: 0.83em;}QScrollBar::handle:vertical{min-height: "
           "20px;background: " +
           handle + ";border: 1px solid " + handleBorder +
           (border == WithoutRightBorder ? ";border-right-width: 0;}" : ";}") +
           "QScrollBar::handle:vertical:hover{background: " + handleHover +
           ";}QScrollBar::handle:vertical:pressed{background: " + handlePressed +
           ";}QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical, "
           "QScrollBar::add-page:vertical, QScrollBar::add-line:vertical, "
           "QScrollBar::sub-line:vertical,QScrollBar::sub-page:vertical {width: 0px;height: 0px;}";
}

} // namespace ThinScrollBarStyle
