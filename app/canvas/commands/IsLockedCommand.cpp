#include "IsLockedCommand.h"

IsLockedCommand::IsLockedCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                                 QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_oldValue(oldValue), m_newValue(newValue)
{}

void IsLockedCommand::undo()
{
    apply(m_oldValue);
}

void IsLockedCommand::redo()
{
    apply(m_newValue);
}

void IsLockedCommand::apply(bool value)
{
    obj()->setIsLocked(value);
    obj()->update();
}
