#include "IsResetAtRenewCommand.h"

IsResetAtRenewCommand::IsResetAtRenewCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                                             QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_oldValue(oldValue), m_newValue(newValue)
{}

void IsResetAtRenewCommand::undo()
{
    apply(m_oldValue);
}

void IsResetAtRenewCommand::redo()
{
    apply(m_newValue);
}

void IsResetAtRenewCommand::apply(bool value)
{
    obj()->setIsResetAtRenew(value);
}
