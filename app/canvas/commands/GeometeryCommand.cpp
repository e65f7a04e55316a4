/*
 * Each undo or redo sets phyRect through the lambda and, when manage is non-null, resyncs scene
 * geometry from it.
 */
#include "GeometeryCommand.h"

GeometeryCommand::GeometeryCommand(ControlObjPrototype *obj, const QRectF &oldRect,
                                   ControlManage *manage, QUndoCommand *parent)
    : PropertyCommand(
          obj, oldRect, obj->phyRect(),
          [](ControlObjPrototype *o, const QRectF &rect) { o->setPhyRect(rect); }, manage, parent)
{}
