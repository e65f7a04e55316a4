/*
 * Fixes a horizontal slider's size and styles it with one sheet: a 3px groove, an 18px round
 * handle that darkens on hover and press, green before the handle and light grey after it.
 */
#include "UIKitSlider.h"

#include "LenConverter.h"

UIKitSlider::UIKitSlider(const int &width, const int &height, QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    setFixedSize(width, height);
    updateStyleSheet();
}

// remHeight is an int, so a height such as 1.5 arrives here as 1 before conversion.
UIKitSlider::UIKitSlider(const double &remWidth, const int &remHeight, QWidget *parent)
    : UIKitSlider(LenConverter::remToPx(remWidth), LenConverter::remToPx(remHeight), parent)
{}

void UIKitSlider::updateStyleSheet()
{
    const QString handle = "#ffffff";
    const QString handleHover = "#f7f7f7";
    const QString handlePressed = "#e8e8e8";
    // The -9px top and bottom margins let the 18px handle reach past the 3px groove; a 9px radius,
    // half its width, makes it round.
    setStyleSheet("UIKitSlider::groove:horizontal {background: #C0C0C0;  height: 3px;  "
                  "border-radius: 1px;  }UIKitSlider::handle:horizontal {background: " +
                  handle +
                  ";width: 18px;margin-top: -9px;margin-bottom: -9px;border-radius: 9px;border: "
                  "1px solid #c2c2c2;}UIKitSlider::handle:horizontal:hover {background: " +
                  handleHover +
                  ";}UIKitSlider::handle:horizontal:pressed {background: " + handlePressed +
                  ";}UIKitSlider::add-page:horizontal {background: "
                  "#d0d0d0;}UIKitSlider::sub-page:horizontal {background: #08a274;}");
}
