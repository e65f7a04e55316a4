/*
 * Draws the saturation/value square for the current hue and maps mouse positions in it to colours.
 * The square is the widget size less two pixels each way, and its image is rebuilt from the hue on
 * every paint; a left press starts picking and moves keep picking until a mouse release.
 */
#include "UIKitColorPicker.h"

#include <QMouseEvent>
#include <QPainter>

UIKitColorPicker::UIKitColorPicker(const int &width, const int &height, QWidget *parent)
    : QWidget(parent), areaWidth(width - 2), areaHeight(height - 2)
{
    setFixedSize(width, height);
}

void UIKitColorPicker::setCurrentHue(double hue)
{
    this->hue = hue;
    update();
}

void UIKitColorPicker::setCurrentColor(const QColor &color)
{
    // Neither repaints nor emits: the marker moves at the next paint.
    m_currentColor = color;
}

void UIKitColorPicker::updateSelectedColor(int x, int y)
{
    if (x < 0 || x > areaWidth || y < 0 || y > areaHeight)
        return;
    // Example: with the popup's 190 by 136 picker the square is 188 by 134, so x 94, y 0 gives
    // saturation 0.5 and value 1.
    m_currentColor.setHsvF(hue, double(x) / areaWidth, 1.0 - double(y) / areaHeight, 1.0);
    update();
    emit colorChanged(m_currentColor);
}

void UIKitColorPicker::updateColors()
{
    image = QImage(areaWidth, areaHeight, QImage::Format_RGB32);
    for (int y = 0; y < areaHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Row 0 is value 1; the last drawn row is 1/areaHeight, so value 0 is picked only at y =
        // areaHeight.
        const double value = double(areaHeight - y) / areaHeight;
        for (int x = 0; x < areaWidth; ++x)
            line[x] = QColor::fromHsvF(hue, double(x) / areaWidth, value, 1.0).rgb();
    }
}

void UIKitColorPicker::mousePressEvent(QMouseEvent *e)
{
    QWidget::mousePressEvent(e);
    // Other buttons leave pressed false, so moves after them pick nothing.
    if (e->button() != Qt::LeftButton)
        return;
    pressed = true;
    updateSelectedColor(e->localPos().toPoint().x(), e->localPos().toPoint().y());
}

void UIKitColorPicker::mouseReleaseEvent(QMouseEvent *e)
{
    QWidget::mouseReleaseEvent(e);
    pressed = false;
}

void UIKitColorPicker::mouseMoveEvent(QMouseEvent *e)
{
    QWidget::mouseMoveEvent(e);
    if (pressed)
        updateSelectedColor(e->localPos().toPoint().x(), e->localPos().toPoint().y());
}

void UIKitColorPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    updateColors();
    painter.drawImage(QRect(0, 0, areaWidth, areaHeight), image);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_currentColor.valueF() > 0.5 ? Qt::black : Qt::white, 1));
    painter.drawEllipse(QRectF(areaWidth * m_currentColor.saturationF() - 5,
                               (1 - m_currentColor.valueF()) * areaHeight - 5, 10, 10));
}
