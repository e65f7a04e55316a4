#include "OptionListCommand.h"

OptionListCommand::OptionListCommand(ControlObjCombx *obj, const QStringList &oldValue,
                                     const QStringList &newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void OptionListCommand::undo()
{
    apply(m_oldValue);
}

void OptionListCommand::redo()
{
    apply(m_newValue);
}

void OptionListCommand::apply(const QStringList &value)
{
    m_kindObj->setOptionList(value);
}
