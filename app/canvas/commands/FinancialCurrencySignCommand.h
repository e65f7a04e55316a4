#ifndef FINANCIALCURRENCYSIGNCOMMAND_H
#define FINANCIALCURRENCYSIGNCOMMAND_H

#include "ControlObjFinancialEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The currency sign before the amount.
class FinancialCurrencySignCommand : public UndoCommandPrototype
{
public:
    FinancialCurrencySignCommand(ControlObjFinancialEdit *obj, const Currency &oldValue,
                                 const Currency &newValue, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const Currency &value);

    ControlObjFinancialEdit *m_kindObj;
    Currency m_oldValue;
    Currency m_newValue;
};

#endif // FINANCIALCURRENCYSIGNCOMMAND_H
