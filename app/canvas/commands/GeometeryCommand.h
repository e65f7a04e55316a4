#ifndef GEOMETERYCOMMAND_H
#define GEOMETERYCOMMAND_H

#include "UndoCommandPrototype.h"

#include <QRectF>

class ControlManage;

// A move or resize. Made after the change, with the object's phyRect
// already brought up to date: that rectangle is the new value.
class GeometeryCommand : public UndoCommandPrototype
{
public:
    GeometeryCommand(ControlObjPrototype *obj, const QRectF &oldRect, ControlManage *manage,
                     QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const QRectF &rect);

    ControlManage *m_manage;
    QRectF m_oldRect;
    QRectF m_newRect;
};

#endif // GEOMETERYCOMMAND_H
