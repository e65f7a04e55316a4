#include "GeometeryCommand.h"

#include "ControlManage.h"
#include "ControlObjPrototype.h"

GeometeryCommand::GeometeryCommand(ControlObjPrototype *obj, const QRectF &oldRect,
                                   ControlManage *manage, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_manage(manage), m_oldRect(oldRect),
      m_newRect(obj->phyRect())
{}

void GeometeryCommand::undo()
{
    apply(m_oldRect);
}

void GeometeryCommand::redo()
{
    apply(m_newRect);
}

void GeometeryCommand::apply(const QRectF &rect)
{
    obj()->setPhyRect(rect);
    m_manage->syncGeometryFromPhy(obj());
}
