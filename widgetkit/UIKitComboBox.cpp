/*
 * Styles a QComboBox with three sheets built from its string fields: one for the box, one for its
 * list view and a thin one for that list's vertical scroll bar. Sizes and the font size are given
 * in rem and turned into pixels by LenConverter. Any change to the font size goes through
 * updateStyleSheet, which rebuilds and reapplies all three sheets.
 */
#include "UIKitComboBox.h"

#include "LenConverter.h"
#include "ThinScrollBarStyle.h"
#include "TypographyTool.h"

#include <QLineEdit>
#include <QListView>
#include <QScrollBar>

UIKitComboBox::UIKitComboBox(UIKitComboBox::Type type, QWidget *parent)
    : QComboBox(parent), fontPxSz(TypographyTool::defualtFontSz())
{
    auto *list = new QListView;
    TypographyTool::setFontHint(list);
    // The list view is installed before updateStyleSheet, so the list sheet and the scroll bar
    // sheet reach this view.
    setView(list);
    TypographyTool::setFontHint(this);
    updateStyleSheet();
    if (type == Editable) {
        setEditable(true);
        // lineEdit() exists only once the box is editable, so its font hint must follow
        // setEditable(true).
        TypographyTool::setFontHint(lineEdit());
    } else {
        setEditable(false);
    }
}

void UIKitComboBox::setRemWidth(double w)
{
    // Fixed rather than minimum width, so layouts cannot stretch or shrink the box.
    setFixedWidth(LenConverter::remToPx(w));
}

void UIKitComboBox::setRemHeight(double h)
{
    setFixedHeight(LenConverter::remToPx(h));
}

void UIKitComboBox::setRemSize(double w, double h)
{
    setRemWidth(w);
    setRemHeight(h);
}

void UIKitComboBox::setRemSize(const QSizeF &s)
{
    setRemSize(s.width(), s.height());
}

void UIKitComboBox::setFontRemSz(double x)
{
    // fontPxSz holds bare pixel digits for the sheets, which append "px"; the sheets are rebuilt
    // so the new size shows at once.
    fontPxSz = LenConverter::remToStrPx(x);
    updateStyleSheet();
}

// The sheets go to the list view the box has now; a view set later gets them
// at the next call.
void UIKitComboBox::updateStyleSheet()
{
    setStyleSheet(boxSheet());
    view()->setStyleSheet(listSheet());
    view()->verticalScrollBar()->setStyleSheet(
        ThinScrollBarStyle::sheet(ThinScrollBarStyle::WithoutRightBorder));
}

QString UIKitComboBox::boxSheet() const
{
    // Each field is spliced in as text, so colours must be valid sheet colours and sizes bare
    // numbers; e.g. borderWidth "1" and borderColor "#d3d3d3" give "border: 1px solid #d3d3d3".
    // The drop-down button and arrow images are styled here too.
    return "UIKitComboBox {color: " + textColor + ";font-size: " + fontPxSz +
           "px;border: " + borderWidth + "px solid " + borderColor +
           ";border-radius: " + borderRadius +
           "px;padding: 0.1em;min-height: 1.1em;min-width: 6em;selection-background-color: " +
           selectionBgColor + ";}UIKitComboBox:disabled {color: " + disabledTextColor +
           ";border-color: " + disabledBorderColor +
           ";}UIKitComboBox:hover {border-color: " + hoverBorderColor +
           ";}UIKitComboBox:editable {background: " + bgColor +
           ";selection-background-color: " + selectionBgColor +
           ";}UIKitComboBox:read-only {background: " + readOnlyBgColor +
           ";}UIKitComboBox:!editable:on {background: " + bgColor +
           ";}UIKitComboBox::drop-down {subcontrol-origin: padding;subcontrol-position: top "
           "right;width: 1.57em;background: " +
           dropDownBgColor + ";border-left-width: 1px;border-left-color: " + borderColor +
           ";border-left-style: solid;border-top-right-radius: " + borderRadius +
           "px;border-bottom-right-radius: " + borderRadius +
           "px;}UIKitComboBox::drop-down:disabled {background: " + dropDownDisabledBgColor +
           ";}UIKitComboBox::drop-down:hover {background: " + dropDownHoverBgColor +
           ";}UIKitComboBox::down-arrow {width: 0.7em;height: 0.7em;image: "
           "url(:/SpinboxArrow/images/arrow_down.svg);}UIKitComboBox::down-arrow:on,"
           "UIKitComboBox::down-arrow:disabled {image: "
           "url(:/SpinboxArrow/images/arrow_down_disabled.svg);}";
}

QString UIKitComboBox::listSheet() const
{
    // Hovered items take selectionBgColor and selected items take the darker selectedItemBgColor,
    // so the two states stay apart.
    return "QAbstractItemView {color: " + textColor + ";font-size: " + fontPxSz +
           "px;outline: 0px;border-radius: " + borderRadius + "px;border: " + borderWidth +
           "px solid " + borderColor +
           ";}QAbstractItemView::item {height: 1.1em;border-radius: " + borderRadius +
           "px;}QAbstractItemView::item:alternate {border: none;}QAbstractItemView::item:hover "
           "{background: " +
           selectionBgColor +
           ";}QAbstractItemView::item:selected {background: " + selectedItemBgColor + ";}";
}
