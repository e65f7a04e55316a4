/*
 * Shows a two-colour gradient bar with a swatch at each end and two draggable handles that pick
 * positions along it. The constructor derives every rectangle from the widget size, and
 * refreashGradient rebuilds the gradient whenever an end colour changes. paintEvent places the
 * handles by their values and stores those rectangles, which mousePressEvent then hit-tests.
 * Dragging turns the x position back into a value and reports the blended colour there through
 * colorAt. A swatch press asks the receiver for a colour popup.
 */
#include "UIKitGradientBar.h"

#include "LenConverter.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {
const char *const texture = ":/Color/images/alpha_texture.png";
}

UIKitGradientBar::UIKitGradientBar(const int &width, const int &height, QWidget *parent)
    : QWidget(parent)
{
    // For a 200×20 widget: s = 18, half = 9; the swatches are 18 px squares at x 1 and x 174; the
    // bar runs from x 28 for 138 px and is 14 px high; each handle is 9×18.
    const int s = height - 2, half = (height - 2) / 2;
    setFixedSize(width, height);
    startRect = QRect(1, 1, s, s);
    endRect = QRect(width - height - 6, 0, s, s);
    barRect = QRect(height + half - 1, 3, width - 2 * height - 2 * half - 4, height - 6);
    startHandleRect = QRect(0, 0, half, height - 2);
    endHandleRect = QRect(0, 0, half, height - 2);
    refreashGradient();
}

UIKitGradientBar::UIKitGradientBar(const double &remWidth, const double &remHeight, QWidget *parent)
    : UIKitGradientBar(LenConverter::remToPx(remWidth), LenConverter::remToPx(remHeight), parent)
{}

UIKitGradientBar::~UIKitGradientBar() = default;

void UIKitGradientBar::setStartColor(const QColor &color)
{
    m_startColor = color;
    refreashGradient();
    emit selectedStartColor(colorAt(m_startValue));
}

void UIKitGradientBar::setEndColor(const QColor &color)
{
    m_endColor = color;
    refreashGradient();
    emit selectedEndColor(colorAt(m_endValue));
}

// f is the value over the span maximum−minimum, and each channel moves that far from start to end;
// e.g. f = 0.25 from red 255 to 0 gives int(191.25) = 191.
QColor UIKitGradientBar::colorAt(int value) const
{
    const double f = double(value) / (maximum - minimum);
    const auto mix = [f](int from, int to) { return int(f * (to - from) + from); };
    QColor c;
    c.setRgb(
        mix(m_startColor.red(), m_endColor.red()), mix(m_startColor.green(), m_endColor.green()),
        mix(m_startColor.blue(), m_endColor.blue()), mix(m_startColor.alpha(), m_endColor.alpha()));
    return c;
}

void UIKitGradientBar::refreashGradient()
{
    // StretchToDeviceMode maps 0..1 onto the whole widget, so the bar shows the part of the
    // gradient between its own edges.
    gradient = std::make_unique<QLinearGradient>(0, 0, 1, 0);
    gradient->setColorAt(0, m_startColor);
    gradient->setColorAt(1, m_endColor);
    gradient->setCoordinateMode(QGradient::StretchToDeviceMode);
    update();
}

void UIKitGradientBar::paintSwatch(QPainter &painter, const QRect &swatch, const QColor &color)
{
    // The inner square's side equals the bar height; it is centred in the white swatch, with the
    // checkerboard under the colour so that alpha shows.
    QRect inner(0, 0, barRect.height(), barRect.height());
    inner.moveCenter(swatch.center());
    painter.setBrush(QColor("#ffffff"));
    painter.drawRect(swatch);
    painter.setBrush(QBrush(QPixmap(texture)));
    painter.drawRect(inner);
    painter.setBrush(color);
    painter.drawRect(inner);
}

void UIKitGradientBar::paintHandle(QPainter &painter, QRect &handle, int value, bool dragging)
{
    painter.setBrush(QColor(dragging ? "#e8e8e8" : "#ffffff"));
    // With a value of 0 on the 200×20 bar, t = 0 + 18 + 1 = 19 and the handle centre lands at 19 +
    // 9 + 1 = 29, just inside the bar's left edge at 28.
    const int t =
        int(double(value) / (maximum - minimum) * barRect.width() + startRect.width() + 1);
    // handle is a reference, so the moved rectangle stays in the member for the next press's hit
    // test.
    handle.moveCenter(QPoint(t + handle.width() + 1, rect().center().y()));
    painter.drawRect(handle);
}

void UIKitGradientBar::paintEvent(QPaintEvent *)
{
    if (!gradient)
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor("#d3d3d3"), 1));
    paintSwatch(painter, startRect, m_startColor);
    paintSwatch(painter, endRect, m_endColor);
    painter.setBrush(QBrush(QPixmap(texture)));
    painter.drawRect(barRect);
    painter.setBrush(QBrush(*gradient));
    painter.drawRect(barRect);
    paintHandle(painter, startHandleRect, m_startValue, draggingStart);
    paintHandle(painter, endHandleRect, m_endValue, draggingEnd);
}

void UIKitGradientBar::requestPopup(Side side)
{
    m_selectedSide = side;
    const QRect &swatch = side == StartSide ? startRect : endRect;
    // The popup is anchored at the swatch's bottom centre in global coordinates and is given the
    // side's current colour; m_selectedSide records which end is meant.
    emit colorPopupRequest(mapToGlobal(QPoint(swatch.center().x(), swatch.bottom())),
                           side == StartSide ? m_startColor : m_endColor);
}

// Handles come before swatches: a handle drawn over a swatch drags.
void UIKitGradientBar::mousePressEvent(QMouseEvent *e)
{
    draggingStart = draggingEnd = false;
    const QPoint p = e->localPos().toPoint();
    if (startHandleRect.contains(p))
        draggingStart = true;
    else if (endHandleRect.contains(p))
        draggingEnd = true;
    else if (startRect.contains(p))
        requestPopup(StartSide);
    else if (endRect.contains(p))
        requestPopup(EndSide);
}

// A bar too narrow to show leaves no position to drag to.
void UIKitGradientBar::mouseMoveEvent(QMouseEvent *e)
{
    if (!draggingStart && !draggingEnd) {
        // A move with no drag just repaints.
        update();
        return;
    }
    if (barRect.width() <= 0)
        return;
    // This inverts the handle placement: x 97 on the 200×20 bar gives (97−28)/138 = 0.5 of the
    // span.
    const int v = int(double(e->localPos().toPoint().x() - barRect.left()) / barRect.width() *
                      (maximum - minimum));
    // The start handle must stay below the end value, and the end handle above the start value, so
    // the two never meet or cross; a move outside those limits is ignored.
    if (draggingStart && minimum <= v && v < m_endValue) {
        m_startValue = v;
        emit selectedStartColor(colorAt(v));
        update();
    } else if (draggingEnd && v <= maximum && v > m_startValue) {
        m_endValue = v;
        emit selectedEndColor(colorAt(v));
        update();
    }
}

void UIKitGradientBar::mouseReleaseEvent(QMouseEvent *)
{
    // Clearing both flags repaints the handles white and stops further moves from dragging.
    draggingStart = draggingEnd = false;
    update();
}
