/*
 * Currency-sign undo step built on PropertyCommand and ControlObjFinancialEdit::setCurrency.
 */
#include "FinancialCurrencySignCommand.h"

// Both Currency values go to the base; no ControlManage is passed, unlike the unit-height step.
FinancialCurrencySignCommand::FinancialCurrencySignCommand(ControlObjFinancialEdit *obj,
                                                           const Currency &oldValue,
                                                           const Currency &newValue,
                                                           QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjFinancialEdit::setCurrency, parent)
{}
