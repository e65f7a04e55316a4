/*
 * Draws a QSlider as a gradient groove, with an optional checkerboard behind it and a small
 * rectangular handle, and leaves the value to QSlider. The constructor fills m_colors for the
 * chosen type, and gradient() spreads those colours evenly. paintEvent draws the groove and places
 * handleRect from the value. The mouse overrides pass each event to QSlider first, then only
 * recolour the handle. Their hit tests use the last painted handleRect.
 */
#include "UIKitColorSilder.h"

#include <QMouseEvent>
#include <QPainter>

UIKitColorSilder::UIKitColorSilder(const int &width, const int &height, UIKitColorSilder::Type type,
                                   QWidget *parent)
    : QSlider(parent), type(type)
{
    setFixedSize(width, height);
    setOrientation(Qt::Horizontal);
    if (type == Hue) {
        setRange(0, 360);
        // Six stops at hues 0, 60 … 300, then red again for 360 so the wheel closes: seven colours
        // in all.
        for (int h = 0; h < 360; h += 60)
            m_colors << QColor::fromHsv(h, 255, 255, 255);
        m_colors << QColor(Qt::red);
    } else if (type == Alpha) {
        setRange(0, 255);
        // Black at alpha 0 to 254, then opaque black as the last of 256 stops.
        for (int a = 0; a < 255; ++a)
            m_colors << QColor::fromRgb(0, 0, 0, a);
        m_colors << QColor(Qt::black);
        // Only the alpha slider gets the checkerboard; for Hue the default brush leaves the first
        // groove pass unfilled.
        textureBrush = QBrush(QPixmap(":/Color/images/alpha_texture.png"));
    }
}

void UIKitColorSilder::setColors(QVector<QColor> colors)
{
    m_colors = colors;
    update();
}

QColor UIKitColorSilder::firstColor() const
{
    return m_colors.isEmpty() ? QColor() : m_colors.first();
}

QColor UIKitColorSilder::lastColor() const
{
    return m_colors.isEmpty() ? QColor() : m_colors.last();
}

void UIKitColorSilder::setFirstColor(QColor color)
{
    // Drops every stop, so this colour stays the only one until setLastColor appends another.
    m_colors.resize(0);
    m_colors << color;
    update();
}

void UIKitColorSilder::setLastColor(QColor color)
{
    // Appends rather than replaces, so the colour becomes the last stop only after setFirstColor
    // or setColors.
    m_colors << color;
    update();
}

QLinearGradient UIKitColorSilder::gradient() const
{
    // StretchToDeviceMode maps 0..1 onto the whole widget, so the groove shows the part of the
    // gradient between its own edges.
    QLinearGradient g(0, 0, orientation() == Qt::Horizontal ? 1 : 0,
                      orientation() == Qt::Horizontal ? 0 : 1);
    g.setCoordinateMode(QGradient::StretchToDeviceMode);
    const int n = m_colors.size();
    for (int i = 0; i < n; ++i)
        g.setColorAt(n == 1 ? 0.0 : double(i) / (n - 1), m_colors.at(i));
    return g;
}

// A range without width has no handle position: the handle stays at 0.
int UIKitColorSilder::handlePosition() const
{
    if (maximum() == minimum())
        return 0;
    // The value is mapped onto the groove width w-12; e.g. 180 of 0..360 in a 200 px widget gives
    // 180/360*188 = 94.
    return int(double(value() - minimum()) / (maximum() - minimum()) * (width() - 12));
}

void UIKitColorSilder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width(), h = height();
    const QRect groove(3, 3, w - 12, h - 9);
    QPen pen(QColor("#404040"));
    pen.setWidthF(0.5);
    painter.setPen(pen);
    painter.setBrush(textureBrush);
    painter.drawRect(groove);
    painter.setBrush(QBrush(gradient()));
    painter.drawRect(groove);

    handleRect = QRect(0, 0, 7, h - 3);
    handleRect.moveCenter(QPoint(handlePosition() + 3, (h - 1) / 2));
    painter.setBrush(handleColor);
    painter.drawRect(handleRect);
}

void UIKitColorSilder::mousePressEvent(QMouseEvent *e)
{
    QSlider::mousePressEvent(e);
    // A press on the handle shades it as pressed; a press elsewhere leaves it white.
    handleColor = QColor(handleRect.contains(e->localPos().toPoint()) ? "#e8e8e8" : "#ffffff");
    update();
}

void UIKitColorSilder::mouseMoveEvent(QMouseEvent *e)
{
    QSlider::mouseMoveEvent(e);
    // White away from the handle, #e8e8e8 while the left button drags it, #f7f7f7 when hovering.
    if (!handleRect.contains(e->localPos().toPoint()))
        handleColor = QColor("#ffffff");
    else
        handleColor = QColor(e->buttons() & Qt::LeftButton ? "#e8e8e8" : "#f7f7f7");
    update();
}

void UIKitColorSilder::mouseReleaseEvent(QMouseEvent *e)
{
    QSlider::mouseReleaseEvent(e);
    handleColor = QColor("#ffffff");
    update();
}
