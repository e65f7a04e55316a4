#include "FinancialUnitRangeCommand.h"

FinancialUnitRangeCommand::FinancialUnitRangeCommand(ControlObjFinancialEdit *obj,
                                                     const _UnitRange &oldValue,
                                                     const _UnitRange &newValue,
                                                     QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void FinancialUnitRangeCommand::undo()
{
    apply(m_oldValue);
}

void FinancialUnitRangeCommand::redo()
{
    apply(m_newValue);
}

void FinancialUnitRangeCommand::apply(const _UnitRange &value)
{
    m_kindObj->setUnitRange(value);
    obj()->update();
}
