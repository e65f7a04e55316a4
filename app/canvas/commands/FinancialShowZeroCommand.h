/*
 * Declares the show-zero undo step as a PropertyCommand over bool.
 */
#ifndef FINANCIALSHOWZEROCOMMAND_H
#define FINANCIALSHOWZEROCOMMAND_H

#include "ControlObjFinancialEdit.h"
#include "PropertyCommand.h"

// Whether a zero amount shows its digits.
class FinancialShowZeroCommand : public PropertyCommand<ControlObjFinancialEdit, bool>
{
public:
    // Takes both flags; no ControlManage, unlike the unit-height step.
    FinancialShowZeroCommand(ControlObjFinancialEdit *obj, bool oldValue, bool newValue,
                             QUndoCommand *parent = nullptr);
};

#endif // FINANCIALSHOWZEROCOMMAND_H
