#include "LineColorCommand.h"

#include "ControlObjLine.h"
#include "ControlObjRect.h"

LineColorCommand::LineColorCommand(ControlObjPrototype *obj, uint oldValue, uint newValue,
                                   QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_oldValue(oldValue), m_newValue(newValue)
{}

void LineColorCommand::undo()
{
    apply(m_oldValue);
}

void LineColorCommand::redo()
{
    apply(m_newValue);
}

void LineColorCommand::apply(uint value)
{
    if (obj()->objType() == OBJ_LINE)
        static_cast<ControlObjLine *>(obj())->setLineColor(value);
    else if (obj()->objType() == OBJ_RECT)
        static_cast<ControlObjRect *>(obj())->setLineColor(value);
    else
        return;
    obj()->update();
}
