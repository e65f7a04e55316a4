#include "EditPlaceholderCommand.h"

EditPlaceholderCommand::EditPlaceholderCommand(ControlObjEdit *obj, const QString &oldValue,
                                               const QString &newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void EditPlaceholderCommand::undo()
{
    apply(m_oldValue);
}

void EditPlaceholderCommand::redo()
{
    apply(m_newValue);
}

void EditPlaceholderCommand::apply(const QString &value)
{
    m_kindObj->setPlaceholder(value);
    // The object's setter leaves the modified flag alone; without it a
    // changed placeholder would never be saved.
    obj()->setIsModified(true);
    obj()->update();
}
