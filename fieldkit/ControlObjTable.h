#ifndef CONTROLOBJTABLE_H
#define CONTROLOBJTABLE_H

#include "ControlObjPrototype.h"
#include "FieldKitGlobal.h"

// A reserved kind: it can be placed, stored, selected and resized, but it
// draws nothing in any mode.
class FIELDKIT_EXPORT ControlObjTable : public ControlObjPrototype
{
public:
    explicit ControlObjTable(QGraphicsItem *parent = nullptr);

    void designPaint(QPainter *painter) override;
    void inputPaint(QPainter *painter) override;
    void printPaint(QPainter *painter) override;
};

#endif // CONTROLOBJTABLE_H
