#include "SeperateUnitRangeCommand.h"

SeperateUnitRangeCommand::SeperateUnitRangeCommand(ControlObjSeperateEdit *obj,
                                                   const _UnitRange &oldValue,
                                                   const _UnitRange &newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void SeperateUnitRangeCommand::undo()
{
    apply(m_oldValue);
}

void SeperateUnitRangeCommand::redo()
{
    apply(m_newValue);
}

void SeperateUnitRangeCommand::apply(const _UnitRange &value)
{
    m_kindObj->setUnitRange(value);
    obj()->update();
}
