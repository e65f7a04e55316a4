#include "SeperateIsDrawUnitCommand.h"

SeperateIsDrawUnitCommand::SeperateIsDrawUnitCommand(ControlObjSeperateEdit *obj, bool oldValue,
                                                     bool newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void SeperateIsDrawUnitCommand::undo()
{
    apply(m_oldValue);
}

void SeperateIsDrawUnitCommand::redo()
{
    apply(m_newValue);
}

void SeperateIsDrawUnitCommand::apply(bool value)
{
    m_kindObj->setIsDrawMonetaryUnit(value);
    obj()->update();
}
