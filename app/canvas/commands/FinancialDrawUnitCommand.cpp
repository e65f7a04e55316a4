/*
 * Unit-row visibility undo step built on PropertyCommand and setIsDrawMonetaryUnit.
 */
#include "FinancialDrawUnitCommand.h"

// No ControlManage is passed on.
FinancialDrawUnitCommand::FinancialDrawUnitCommand(ControlObjFinancialEdit *obj, bool oldValue,
                                                   bool newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjFinancialEdit::setIsDrawMonetaryUnit,
                      parent)
{}
