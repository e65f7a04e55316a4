/*
 * Styles a ribbon double spin box with one sheet whose font size is filled in from scaledPx(14),
 * then fixes its size to the scaled design size. The step buttons and arrows are grey and turn
 * blue on hover and press.
 */
#include "QRibbonSpinBox.h"

#include "QRibbonScale.h"
#include "ShellGlobals.h"
#include "StyleHelpers.h"

QRibbonSpinBox::QRibbonSpinBox(const QSize &size, QWidget *parent) : QDoubleSpinBox(parent)
{
    applyStyle();
    // As in the other ribbon controls, each side is rounded rather than truncated.
    setFixedSize(ribbonScaledSize(size));
}

QRibbonSpinBox::~QRibbonSpinBox() = default;

void QRibbonSpinBox::applyStyle()
{
    // The font follows scaledPx, not scaledFontPx: no 12-pixel floor.
    const QString sheet =
        QStringLiteral(
            "QRibbonSpinBox {color: #404040;font-size:%1px;border: 1px solid "
            "#D9D9D9;border-radius:3px;selection-background-color: "
            "#4BA6F1;}QRibbonSpinBox:hover {border: 1px solid "
            "#4BA6F1;}QRibbonSpinBox:pressed {border: 1px solid "
            "#0E75CC;}QRibbonSpinBox::up-button,QRibbonSpinBox::up-button:disabled "
            "{subcontrol-origin: border;subcontrol-position: top right; width: 1.00em;background: "
            "#c2c2c2;border: none;margin-top: 1px;margin-right: 1px;margin-bottom: "
            "0px;margin-left: 0px;}QRibbonSpinBox::up-button:hover {background: "
            "#4BA6F1;}QRibbonSpinBox::up-button:pressed {background: "
            "#0E75CC;}QRibbonSpinBox::up-arrow {image: "
            "url(:/SpinboxArrow/images/arrow_up.svg);width: 0.5em;height: "
            "0.3em;}QRibbonSpinBox::down-button {subcontrol-origin: border;subcontrol-position: "
            "bottom right;width: 1.00em;background: #c2c2c2;border: none;margin-top: "
            "0px;margin-right: 1px;margin-bottom: 1px;margin-left: "
            "0px;}QRibbonSpinBox::down-button:hover {background: "
            "#4BA6F1;}QRibbonSpinBox::down-button:pressed {background: "
            "#0E75CC;}QRibbonSpinBox::down-arrow {image: "
            "url(:/SpinboxArrow/images/arrow_down.svg);width: 0.5em;height: 0.3em;}")
            .arg(scaledPx(14));
    // Unlike the other ribbon controls, this replaces the widget's sheet rather than appending to
    // it.
    setStyleSheet(sheet);
    setFontHinting(this);
}
