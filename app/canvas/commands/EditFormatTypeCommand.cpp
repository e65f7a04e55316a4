#include "EditFormatTypeCommand.h"

EditFormatTypeCommand::EditFormatTypeCommand(ControlObjEdit *obj, const Input_Format &oldValue,
                                             const Input_Format &newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void EditFormatTypeCommand::undo()
{
    apply(m_oldValue);
}

void EditFormatTypeCommand::redo()
{
    apply(m_newValue);
}

void EditFormatTypeCommand::apply(const Input_Format &value)
{
    m_kindObj->setFormatType(value);
}
