/*
 * Sets up a spin box whose style sheet comes from a SpinboxStyle value; setFontRemSz changes that
 * value's font size and rebuilds the sheet, and rem sizes go through LenConverter.
 */
#include "UIKitSpinbox.h"

#include "LenConverter.h"
#include "TypographyTool.h"

UIKitSpinbox::UIKitSpinbox(int minimum, int maximum, int singleStep, QWidget *parent)
    : QSpinBox(parent)
{
    look.fontPxSz = TypographyTool::defualtFontSz();
    TypographyTool::setFontHint(this);
    setAlignment(Qt::AlignHCenter);
    updateStyleSheet();
    setRange(minimum, maximum);
    setSingleStep(singleStep);
}

void UIKitSpinbox::setRemWidth(double w)
{
    setFixedWidth(LenConverter::remToPx(w));
}

void UIKitSpinbox::setRemHeight(double h)
{
    setFixedHeight(LenConverter::remToPx(h));
}

void UIKitSpinbox::setRemSize(double w, double h)
{
    setRemWidth(w);
    setRemHeight(h);
}

void UIKitSpinbox::setRemSize(const QSizeF &s)
{
    setRemSize(s.width(), s.height());
}

void UIKitSpinbox::setFontRemSz(double x)
{
    look.fontPxSz = LenConverter::remToStrPx(x);
    updateStyleSheet();
}

void UIKitSpinbox::updateStyleSheet()
{
    // The selector name must match the class name for the sheet's rules to reach this widget.
    setStyleSheet(look.sheet("UIKitSpinbox"));
}
