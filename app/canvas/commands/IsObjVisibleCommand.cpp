#include "IsObjVisibleCommand.h"

IsObjVisibleCommand::IsObjVisibleCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                                         QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_oldValue(oldValue), m_newValue(newValue)
{}

void IsObjVisibleCommand::undo()
{
    apply(m_oldValue);
}

void IsObjVisibleCommand::redo()
{
    apply(m_newValue);
}

void IsObjVisibleCommand::apply(bool value)
{
    obj()->setObjVisible(value);
}
