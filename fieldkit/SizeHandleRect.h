#ifndef SIZEHANDLERECT_H
#define SIZEHANDLERECT_H

#include "FieldKitGlobal.h"
#include "FieldKitTypes.h"

#include <QColor>
#include <QGraphicsRectItem>

// One square resize handle, a child item of a control object. Its position
// is set by the owner (ControlObjPrototype::updateGeometry).
class FIELDKIT_EXPORT SizeHandleRect : public QGraphicsRectItem
{
public:
    static constexpr qreal Size = 8.0;

    SizeHandleRect(QGraphicsItem *parent, HandleDirect direction);

    HandleDirect direction() const { return m_direction; }
    SelectionHandleState state() const { return m_state; }
    QColor color() const { return m_color; }

    void setState(SelectionHandleState state);
    void setLeading(bool leading);
    bool containsScenePoint(const QPointF &scenePoint) const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

private:
    HandleDirect m_direction;
    SelectionHandleState m_state = SelectionHandleOff;
    QColor m_color;
};

#endif // SIZEHANDLERECT_H
