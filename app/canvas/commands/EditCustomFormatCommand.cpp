#include "EditCustomFormatCommand.h"

EditCustomFormatCommand::EditCustomFormatCommand(ControlObjEdit *obj, const QString &oldValue,
                                                 const QString &newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void EditCustomFormatCommand::undo()
{
    apply(m_oldValue);
}

void EditCustomFormatCommand::redo()
{
    apply(m_newValue);
}

void EditCustomFormatCommand::apply(const QString &value)
{
    m_kindObj->setCustomizedFormat(value);
}
