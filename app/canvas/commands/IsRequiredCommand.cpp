#include "IsRequiredCommand.h"

IsRequiredCommand::IsRequiredCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                                     QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_oldValue(oldValue), m_newValue(newValue)
{}

void IsRequiredCommand::undo()
{
    apply(m_oldValue);
}

void IsRequiredCommand::redo()
{
    apply(m_newValue);
}

void IsRequiredCommand::apply(bool value)
{
    obj()->setIsRequired(value);
}
