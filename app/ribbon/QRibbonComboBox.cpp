/*
 * Styles a ribbon combo box, then fixes its size to the scaled design size rounded per side.
 */
#include "QRibbonComboBox.h"

#include "QRibbonScale.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"

QRibbonComboBox::QRibbonComboBox(const QString &toolTip, const QSize &size, QWidget *parent)
    : QComboBox(parent)
{
    applyRibbonStyle();
    if (!toolTip.isEmpty())
        setToolTip(toolTip);
    // Worked example at a scale factor of 0.75: a design size of 150x30 gives 112.5 and 22.5,
    // which round away from zero to 113x23.
    setFixedSize(ribbonScaledSize(size));
}

QRibbonComboBox::~QRibbonComboBox() = default;

void QRibbonComboBox::applyRibbonStyle()
{
    // The font follows scaledPx, not scaledFontPx: no 12-pixel floor.
    setStyleSheet(styleSheet() + "QComboBox{background: #FFFFFF;color: " + "#404040" +
                  ";border: 1px solid " + "#D9D9D9" + ";border-radius:3px;font-size:" +
                  QString::number(scaledPx(14)) + "px;}QComboBox:hover{ background: " + "#F2F7FA" +
                  ";}QComboBox:pressed{ background: " + "#E8F0F6" +
                  ";}QComboBox::down-arrow{image:url(:/ribbon/images/RibbonUp.svg); width: "
                  "7px; }QComboBox::drop-down{border:none;}");
    setFontHinting(this);
}
