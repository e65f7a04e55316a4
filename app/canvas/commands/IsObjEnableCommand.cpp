#include "IsObjEnableCommand.h"

IsObjEnableCommand::IsObjEnableCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                                       QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_oldValue(oldValue), m_newValue(newValue)
{}

void IsObjEnableCommand::undo()
{
    apply(m_oldValue);
}

void IsObjEnableCommand::redo()
{
    apply(m_newValue);
}

void IsObjEnableCommand::apply(bool value)
{
    obj()->setObjEnabled(value);
}
