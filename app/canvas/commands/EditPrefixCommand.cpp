#include "EditPrefixCommand.h"

EditPrefixCommand::EditPrefixCommand(ControlObjText *obj, const QString &oldValue,
                                     const QString &newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void EditPrefixCommand::undo()
{
    apply(m_oldValue);
}

void EditPrefixCommand::redo()
{
    apply(m_newValue);
}

void EditPrefixCommand::apply(const QString &value)
{
    m_kindObj->setPrefix(value);
}
