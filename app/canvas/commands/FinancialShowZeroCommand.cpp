/*
 * Show-zero undo step built on PropertyCommand and setIsShowZero.
 */
#include "FinancialShowZeroCommand.h"

// No ControlManage is passed on.
FinancialShowZeroCommand::FinancialShowZeroCommand(ControlObjFinancialEdit *obj, bool oldValue,
                                                   bool newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjFinancialEdit::setIsShowZero, parent)
{}
