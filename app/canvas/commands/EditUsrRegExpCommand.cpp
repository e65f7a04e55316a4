#include "EditUsrRegExpCommand.h"

EditUsrRegExpCommand::EditUsrRegExpCommand(ControlObjEdit *obj, const QString &oldValue,
                                           const QString &newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void EditUsrRegExpCommand::undo()
{
    apply(m_oldValue);
}

void EditUsrRegExpCommand::redo()
{
    apply(m_newValue);
}

void EditUsrRegExpCommand::apply(const QString &value)
{
    m_kindObj->setUsrRegExpPattern(value);
}
