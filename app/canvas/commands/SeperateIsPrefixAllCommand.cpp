#include "SeperateIsPrefixAllCommand.h"

SeperateIsPrefixAllCommand::SeperateIsPrefixAllCommand(ControlObjSeperateEdit *obj, bool oldValue,
                                                       bool newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void SeperateIsPrefixAllCommand::undo()
{
    apply(m_oldValue);
}

void SeperateIsPrefixAllCommand::redo()
{
    apply(m_newValue);
}

void SeperateIsPrefixAllCommand::apply(bool value)
{
    m_kindObj->setIsPrefixAll(value);
    obj()->update();
}
