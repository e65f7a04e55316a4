/*
 * Styles a QDoubleSpinBox from the look field, whose sheet is built for this class name, and sizes
 * it in rem via LenConverter. Changing the font size rebuilds the sheet through updateStyleSheet.
 */
#include "UIKitDoubleSpinbox.h"

#include "LenConverter.h"
#include "TypographyTool.h"

UIKitDoubleSpinbox::UIKitDoubleSpinbox(double minimum, double maximum, double singleStep,
                                       QWidget *parent)
    : QDoubleSpinBox(parent)
{
    // The font size is set before the first updateStyleSheet so the first sheet already carries
    // it.
    look.fontPxSz = TypographyTool::defualtFontSz();
    TypographyTool::setFontHint(this);
    setAlignment(Qt::AlignHCenter);
    updateStyleSheet();
    // The range and step are set after styling; they do not affect the sheet.
    setSingleStep(singleStep);
    setRange(minimum, maximum);
}

void UIKitDoubleSpinbox::setRemWidth(double w)
{
    setFixedWidth(LenConverter::remToPx(w));
}

void UIKitDoubleSpinbox::setRemHeight(double h)
{
    setFixedHeight(LenConverter::remToPx(h));
}

void UIKitDoubleSpinbox::setRemSize(double w, double h)
{
    setRemWidth(w);
    setRemHeight(h);
}

void UIKitDoubleSpinbox::setRemSize(const QSizeF &s)
{
    setRemSize(s.width(), s.height());
}

void UIKitDoubleSpinbox::setFontRemSz(double x)
{
    look.fontPxSz = LenConverter::remToStrPx(x);
    updateStyleSheet();
}

void UIKitDoubleSpinbox::updateStyleSheet()
{
    setStyleSheet(look.sheet("UIKitDoubleSpinbox"));
}
