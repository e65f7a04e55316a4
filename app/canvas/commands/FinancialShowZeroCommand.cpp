#include "FinancialShowZeroCommand.h"

FinancialShowZeroCommand::FinancialShowZeroCommand(ControlObjFinancialEdit *obj, bool oldValue,
                                                   bool newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void FinancialShowZeroCommand::undo()
{
    apply(m_oldValue);
}

void FinancialShowZeroCommand::redo()
{
    apply(m_newValue);
}

void FinancialShowZeroCommand::apply(bool value)
{
    m_kindObj->setIsShowZero(value);
}
