#include "IsPrintCommand.h"

IsPrintCommand::IsPrintCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                               QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_oldValue(oldValue), m_newValue(newValue)
{}

void IsPrintCommand::undo()
{
    apply(m_oldValue);
}

void IsPrintCommand::redo()
{
    apply(m_newValue);
}

void IsPrintCommand::apply(bool value)
{
    obj()->setIsPrint(value);
}
