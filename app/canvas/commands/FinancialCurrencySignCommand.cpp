#include "FinancialCurrencySignCommand.h"

FinancialCurrencySignCommand::FinancialCurrencySignCommand(ControlObjFinancialEdit *obj,
                                                           const Currency &oldValue,
                                                           const Currency &newValue,
                                                           QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void FinancialCurrencySignCommand::undo()
{
    apply(m_oldValue);
}

void FinancialCurrencySignCommand::redo()
{
    apply(m_newValue);
}

void FinancialCurrencySignCommand::apply(const Currency &value)
{
    m_kindObj->setCurrency(value);
    obj()->update();
}
