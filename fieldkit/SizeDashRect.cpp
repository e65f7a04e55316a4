/*
 * Shows or hides the dotted selection outline according to its state. On each paint it resizes
 * itself to its control object's bounding rectangle before drawing. It draws nothing when the
 * parent is not a ControlObjPrototype, or when the parent is a line.
 */
#include "SizeDashRect.h"

#include "ControlObjPrototype.h"

#include <QPainter>
#include <QPen>

SizeDashRect::SizeDashRect(QGraphicsItem *parent) : QGraphicsRectItem(parent)
{
    setVisible(false);
}

void SizeDashRect::setState(SelectionDashRectState state)
{
    // An unchanged state returns early with no repaint. A value other than the three named ones is
    // stored, but leaves the visibility as it is.
    if (state == m_state)
        return;
    if (state == SelectionDashRectOff)
        setVisible(false);
    else if (state == SelectionDashRectInactive || state == SelectionDashRectActive)
        setVisible(true);
    m_state = state;
    update();
}

void SizeDashRect::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QGraphicsItem *owner = parentItem();
    if (!owner || owner->type() != ControlObjPrototype::Type)
        return;
    auto *object = static_cast<ControlObjPrototype *>(owner);
    // A line shows its selection by its two end handles only.
    if (object->objType() == OBJ_LINE)
        return;
    if (rect() != object->boundingRect())
        setRect(object->boundingRect());

    QPen pen(QColor(57, 57, 255), 1.1, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    painter->save();
    painter->setPen(pen);
    painter->setBrush(Qt::transparent);
    painter->drawRect(rect());
    painter->restore();
}
