/*
 * Gives ribbon push buttons one flat white style. The two captioned constructors also fix a scaled
 * size and set an optional tool tip, while the parent-only one leaves the size free.
 */
#include "QRibbonPushButton.h"

#include "QRibbonScale.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"

QRibbonPushButton::QRibbonPushButton(QWidget *parent) : QPushButton(parent)
{
    applyRibbonStyle();
}

QRibbonPushButton::QRibbonPushButton(const QString &text, const QString &toolTip, const QSize &size,
                                     QWidget *parent)
    : QPushButton(text, parent)
{
    applyRibbonStyle();
    applyToolTipAndSize(toolTip, size);
}

QRibbonPushButton::QRibbonPushButton(const QIcon &icon, const QString &text, const QString &toolTip,
                                     const QSize &size, QWidget *parent)
    : QPushButton(icon, text, parent)
{
    applyRibbonStyle();
    applyToolTipAndSize(toolTip, size);
}

QRibbonPushButton::~QRibbonPushButton() = default;

void QRibbonPushButton::applyRibbonStyle()
{
    // Unlike the combo box and the spin box, the font size goes through scaledFontPx. The sheet is
    // appended to any existing one.
    setStyleSheet(styleSheet() + "QPushButton{background: white;border: none; color: " + "#404040" +
                  ";font-size:" + QString::number(scaledFontPx(14)) +
                  "px;}QPushButton:hover{ background: " + "#F2F7FA" +
                  ";}QPushButton:pressed{ background: " + "#E8F0F6" + ";}");
    setFontHinting(this);
}

void QRibbonPushButton::applyToolTipAndSize(const QString &toolTip, const QSize &size)
{
    // ribbonScaledSize rounds each side to the nearest pixel rather than truncating it.
    setFixedSize(ribbonScaledSize(size));
    if (!toolTip.isEmpty())
        setToolTip(toolTip);
}
