#ifndef SIZEDASHRECT_H
#define SIZEDASHRECT_H

#include "FieldKitGlobal.h"
#include "FieldKitTypes.h"

#include <QGraphicsRectItem>

// The dotted selection outline, a child item of a control object that
// follows the parent's bounding rectangle.
class FIELDKIT_EXPORT SizeDashRect : public QGraphicsRectItem
{
public:
    explicit SizeDashRect(QGraphicsItem *parent);

    SelectionDashRectState state() const { return m_state; }
    void setState(SelectionDashRectState state);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

private:
    SelectionDashRectState m_state = SelectionDashRectOff;
};

#endif // SIZEDASHRECT_H
