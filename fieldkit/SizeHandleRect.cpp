/*
 * Draws one resize handle, shown or hidden by its selection state. The centre handle is a solid
 * blue circle, and every other handle is a square filled with a translucent green or black picked
 * by setLeading. Hits are tested against a point in scene coordinates.
 */
#include "SizeHandleRect.h"

#include <QPainter>

namespace {
QColor leadingColor()
{
    return QColor(0x66, 0xCC, 0x99, 120);
}
QColor followerColor()
{
    return QColor(0, 0, 0, 120);
}
} // namespace

SizeHandleRect::SizeHandleRect(QGraphicsItem *parent, HandleDirect direction)
    : QGraphicsRectItem(0, 0, Size, Size, parent), m_direction(direction), m_color(leadingColor())
{
    setVisible(false);
}

void SizeHandleRect::setState(SelectionHandleState state)
{
    // Unlike the dash outline, each call stores the state even when it is unchanged. A state
    // outside the named values keeps the current visibility.
    if (state == SelectionHandleOff)
        setVisible(false);
    else if (state == SelectionHandleInactive || state == SelectionHandleActive)
        setVisible(true);
    m_state = state;
}

void SizeHandleRect::setLeading(bool leading)
{
    m_color = leading ? leadingColor() : followerColor();
    update();
}

bool SizeHandleRect::containsScenePoint(const QPointF &scenePoint) const
{
    // A hidden handle never counts as hit. The scene point is mapped into item coordinates before
    // it is tested against the rectangle.
    return isVisible() && rect().contains(mapFromScene(scenePoint));
}

void SizeHandleRect::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    if (m_direction == HANDLE_CENTER) {
        painter->setBrush(QBrush(Qt::blue));
        painter->drawEllipse(rect());
    } else {
        painter->setBrush(QBrush(m_color));
        painter->drawRect(rect());
    }
    painter->restore();
}
