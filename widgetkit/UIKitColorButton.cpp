/*
 * Paints a colour swatch on top of an ordinary styled push button: the insets are turned from rem
 * into pixels once at construction, and each paint lets QPushButton draw the face before the
 * swatch goes inside the insets. A click emits showPopup with the button's centre in global
 * coordinates.
 */
#include "UIKitColorButton.h"

#include "LenConverter.h"

#include <QPainter>

UIKitColorButton::UIKitColorButton(const QColor &color, QWidget *parent)
    : QPushButton(parent), verticalInset(LenConverter::remToPx(0.42)),
      horizontalInset(LenConverter::remToPx(0.83)), m_currentColor(color)
{
    updateStyleSheet();
    // The colorChanged emitted here has no receivers yet, since nothing can connect before
    // construction ends.
    setCurrentColor(color);
    connect(this, &QAbstractButton::clicked, this, &UIKitColorButton::onColorButtonClicked);
}

// Emits also when the colour is unchanged.
void UIKitColorButton::setCurrentColor(const QColor &color)
{
    m_currentColor = color;
    update();
    emit colorChanged(color);
}

void UIKitColorButton::setRemWidth(double w)
{
    setFixedWidth(LenConverter::remToPx(w));
}

void UIKitColorButton::setRemHeight(double h)
{
    setFixedHeight(LenConverter::remToPx(h));
}

void UIKitColorButton::setRemSize(double width, double height)
{
    setRemWidth(width);
    setRemHeight(height);
}

void UIKitColorButton::setRemSize(const QSizeF &size)
{
    setRemSize(size.width(), size.height());
}

void UIKitColorButton::updateStyleSheet()
{
    setStyleSheet("UIKitColorButton {margin: 0;padding: 0;background-color: " + bgColor +
                  ";border: " + borderWidth + "px solid " + borderColor + ";border-radius: " +
                  borderRadius + "px;}UIKitColorButton:hover{background-color: " + hoverBgColor +
                  ";}UIKitColorButton:pressed{background-color: " + pressBgColor + ";}");
}

void UIKitColorButton::onColorButtonClicked()
{
    emit showPopup(mapToGlobal(rect().center()), m_currentColor);
}

void UIKitColorButton::paintEvent(QPaintEvent *e)
{
    QPushButton::paintEvent(e);
    QPainter painter(this);
    // The -1 keeps the 1px border inside: with width 60 and inset 10 the swatch spans x 10 to 49,
    // leaving 10 pixels on the right.
    const QRect swatch(horizontalInset, verticalInset, width() - 2 * horizontalInset - 1,
                       height() - 2 * verticalInset - 1);
    painter.setPen(QPen(QColor("#d3d3d3"), 1));
    painter.setBrush(QBrush(QPixmap(":/Color/images/alpha_texture.png")));
    painter.drawRect(swatch);
    // Drawn over the checkerboard, so a translucent colour lets it show through.
    painter.setBrush(m_currentColor);
    painter.drawRect(swatch);
}
