/*
 * Declares the currency-sign undo step as a PropertyCommand over Currency.
 */
#ifndef FINANCIALCURRENCYSIGNCOMMAND_H
#define FINANCIALCURRENCYSIGNCOMMAND_H

#include "ControlObjFinancialEdit.h"
#include "PropertyCommand.h"

// The currency sign before the amount.
class FinancialCurrencySignCommand : public PropertyCommand<ControlObjFinancialEdit, Currency>
{
public:
    // Takes the currency before and after the edit; unlike the unit-height step, no ControlManage.
    FinancialCurrencySignCommand(ControlObjFinancialEdit *obj, const Currency &oldValue,
                                 const Currency &newValue, QUndoCommand *parent = nullptr);
};

#endif // FINANCIALCURRENCYSIGNCOMMAND_H
