#include "DTSeperatorTypeCommand.h"

DTSeperatorTypeCommand::DTSeperatorTypeCommand(ControlObjDatetime *obj,
                                               const Datetime_Seperator_Type &oldValue,
                                               const Datetime_Seperator_Type &newValue,
                                               QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void DTSeperatorTypeCommand::undo()
{
    apply(m_oldValue);
}

void DTSeperatorTypeCommand::redo()
{
    apply(m_newValue);
}

void DTSeperatorTypeCommand::apply(const Datetime_Seperator_Type &value)
{
    m_kindObj->setSeperatorType(value);
    obj()->update();
}
