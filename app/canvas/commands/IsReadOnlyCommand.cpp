#include "IsReadOnlyCommand.h"

IsReadOnlyCommand::IsReadOnlyCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                                     QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_oldValue(oldValue), m_newValue(newValue)
{}

void IsReadOnlyCommand::undo()
{
    apply(m_oldValue);
}

void IsReadOnlyCommand::redo()
{
    apply(m_newValue);
}

void IsReadOnlyCommand::apply(bool value)
{
    obj()->setIsReadOnly(value);
}
