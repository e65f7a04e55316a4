#include "FinancialUnitHeightCommand.h"

#include "ControlManage.h"

FinancialUnitHeightCommand::FinancialUnitHeightCommand(ControlObjFinancialEdit *obj,
                                                       double oldValue, double newValue,
                                                       ControlManage *manage, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_manage(manage), m_oldValue(oldValue),
      m_newValue(newValue)
{}

void FinancialUnitHeightCommand::undo()
{
    apply(m_oldValue);
}

void FinancialUnitHeightCommand::redo()
{
    apply(m_newValue);
}

void FinancialUnitHeightCommand::apply(double value)
{
    m_kindObj->setUnitRowPhyHeight(value);
    m_manage->syncGeometryFromPhy(obj());
    obj()->update();
}
