#include "IsOptionsFromDbCommand.h"

IsOptionsFromDbCommand::IsOptionsFromDbCommand(ControlObjCombx *obj, bool oldValue, bool newValue,
                                               QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void IsOptionsFromDbCommand::undo()
{
    apply(m_oldValue);
}

void IsOptionsFromDbCommand::redo()
{
    apply(m_newValue);
}

void IsOptionsFromDbCommand::apply(bool value)
{
    m_kindObj->setIsOptionsFromDB(value);
}
