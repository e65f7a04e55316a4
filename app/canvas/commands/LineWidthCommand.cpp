#include "LineWidthCommand.h"

#include "ControlManage.h"
#include "ControlObjLine.h"
#include "ControlObjRect.h"

LineWidthCommand::LineWidthCommand(ControlObjPrototype *obj, double oldValue, double newValue,
                                   ControlManage *manage, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_manage(manage), m_oldValue(oldValue),
      m_newValue(newValue)
{}

void LineWidthCommand::undo()
{
    apply(m_oldValue);
}

void LineWidthCommand::redo()
{
    apply(m_newValue);
}

void LineWidthCommand::apply(double value)
{
    if (obj()->objType() == OBJ_LINE)
        static_cast<ControlObjLine *>(obj())->setLineWidthPhy(value);
    else if (obj()->objType() == OBJ_RECT)
        static_cast<ControlObjRect *>(obj())->setLineWidthPhy(value);
    else
        return;
    m_manage->syncLineWidthPix(obj());
    obj()->update();
}
