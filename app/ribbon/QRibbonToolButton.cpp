/*
 * Builds the ribbon's flat tool button. The constructor styles it first, then sets the icon, the
 * caption under it, an optional tool tip and checkability. Last it fixes the size to the scaled
 * design size, so layouts never resize the button.
 */
#include "QRibbonToolButton.h"

#include "QRibbonScale.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"

QRibbonToolButton::QRibbonToolButton(const QIcon &icon, const QString &text, const QString &toolTip,
                                     const QSize &size, const bool &checkable, QWidget *parent)
    : QToolButton(parent)
{
    applyRibbonStyle();
    setIcon(icon);
    setText(text);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (!toolTip.isEmpty())
        setToolTip(toolTip);
    setCheckable(checkable);
    setFixedSize(ribbonScaledSize(size));
}

QRibbonToolButton::~QRibbonToolButton() = default;

void QRibbonToolButton::applyRibbonStyle()
{
    // Appends to any existing sheet instead of replacing it. The checked state shares the pressed
    // colour, so a checked button looks held down.
    setStyleSheet(styleSheet() + "QToolButton{background: #FFFFFF; border: none; color:" +
                  "#404040" + ";font-size:" + QString::number(scaledFontPx(14)) +
                  "px;}QToolButton:hover{ background: " + "#F2F7FA" +
                  ";}QToolButton:pressed{ background: " + "#E8F0F6" +
                  ";}QToolButton:checked{ background: " + "#E8F0F6" + ";}");
    setFontHinting(this);
}
