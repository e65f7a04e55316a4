/*
 * Unit-row height undo step built on PropertyCommand and setUnitRowPhyHeight.
 */
#include "FinancialUnitHeightCommand.h"

// Heights pass unchecked; the only financial step that passes a ControlManage.
FinancialUnitHeightCommand::FinancialUnitHeightCommand(ControlObjFinancialEdit *obj,
                                                       double oldValue, double newValue,
                                                       ControlManage *manage, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjFinancialEdit::setUnitRowPhyHeight,
                      manage, parent)
{}
