#include "DTFormatCommand.h"

DTFormatCommand::DTFormatCommand(ControlObjDatetime *obj, const Datetime_Format &oldValue,
                                 const Datetime_Format &newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void DTFormatCommand::undo()
{
    apply(m_oldValue);
}

void DTFormatCommand::redo()
{
    apply(m_newValue);
}

void DTFormatCommand::apply(const Datetime_Format &value)
{
    m_kindObj->setDateTimeFormat(value);
    obj()->update();
}
