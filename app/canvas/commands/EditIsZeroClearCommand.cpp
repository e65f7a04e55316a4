#include "EditIsZeroClearCommand.h"

EditIsZeroClearCommand::EditIsZeroClearCommand(ControlObjEdit *obj, bool oldValue, bool newValue,
                                               QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void EditIsZeroClearCommand::undo()
{
    apply(m_oldValue);
}

void EditIsZeroClearCommand::redo()
{
    apply(m_newValue);
}

void EditIsZeroClearCommand::apply(bool value)
{
    m_kindObj->setIsZeroClear(value);
}
