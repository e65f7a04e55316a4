/*
 * Styles a scroll area with a border and background given by the caller and sizes it, width in rem
 * and height in pixels.
 */
#include "UIKitScrollArea.h"

#include "LenConverter.h"
#include "ThinScrollBarStyle.h"

#include <QScrollBar>

UIKitScrollArea::UIKitScrollArea(const QString &borderWidth, const QString &borderColor,
                                 const QString &bgColor, QWidget *parent)
    : QScrollArea(parent)
{
    // The strings go into the sheet as text; the border width must be a bare number such as "1",
    // since px follows it.
    setStyleSheet("UIKitScrollArea {border: " + borderWidth + "px solid " + borderColor +
                  ";background-color: " + bgColor + ";}");
    verticalScrollBar()->setStyleSheet(
        ThinScrollBarStyle::sheet(ThinScrollBarStyle::WithoutRightBorder));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void UIKitScrollArea::setRemWidth(double w)
{
    setFixedWidth(LenConverter::remToPx(w));
}

void UIKitScrollArea::setRemHeight(double h)
{
    // h is cut to whole pixels: 120.7 gives 120.
    setFixedHeight(int(h));
}

void UIKitScrollArea::setRemSz(double w, double h)
{
    setRemWidth(w);
    setRemHeight(h);
}
