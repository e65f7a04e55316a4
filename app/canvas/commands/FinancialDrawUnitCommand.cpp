#include "FinancialDrawUnitCommand.h"

FinancialDrawUnitCommand::FinancialDrawUnitCommand(ControlObjFinancialEdit *obj, bool oldValue,
                                                   bool newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void FinancialDrawUnitCommand::undo()
{
    apply(m_oldValue);
}

void FinancialDrawUnitCommand::redo()
{
    apply(m_newValue);
}

void FinancialDrawUnitCommand::apply(bool value)
{
    m_kindObj->setIsDrawMonetaryUnit(value);
    obj()->update();
}
