/*
 * Shows a separator picture from the resources, stretched to a fixed width and one pixel of
 * height; the rem form converts the width first.
 */
#include "UIKitSeperateLine.h"

#include "LenConverter.h"

UIKitSeperateLine::UIKitSeperateLine(int width, QWidget *parent) : QLabel(parent)
{
    setFixedSize(width, 1);
    setPixmap(QPixmap(":/SeperateLine/images/seperate_line.svg"));
    setScaledContents(true);
}

UIKitSeperateLine::UIKitSeperateLine(double remWidth, QWidget *parent)
    : UIKitSeperateLine(LenConverter::remToPx(remWidth), parent)
{}
