#ifndef GEOMETERYCOMMAND_H
#define GEOMETERYCOMMAND_H

#include "PropertyCommand.h"

#include <QRectF>

// A move or resize. Made after the change, with the object's phyRect
// already brought up to date: that rectangle is the new value.
class GeometeryCommand : public PropertyCommand<ControlObjPrototype, QRectF>
{
public:
    GeometeryCommand(ControlObjPrototype *obj, const QRectF &oldRect, ControlManage *manage,
                     QUndoCommand *parent = nullptr);
};

#endif // GEOMETERYCOMMAND_H
