/*
 * Declares the undo step for a financial edit's _UnitRange, keeping the old and new values by
 * value and applying them through PropertyCommand.
 */
#ifndef FINANCIALUNITRANGECOMMAND_H
#define FINANCIALUNITRANGECOMMAND_H

#include "ControlObjFinancialEdit.h"
#include "PropertyCommand.h"

// The unit places an amount box covers.
class FinancialUnitRangeCommand : public PropertyCommand<ControlObjFinancialEdit, _UnitRange>
{
public:
    // Its signature takes no ControlManage.
    FinancialUnitRangeCommand(ControlObjFinancialEdit *obj, const _UnitRange &oldValue,
                              const _UnitRange &newValue, QUndoCommand *parent = nullptr);
};

#endif // FINANCIALUNITRANGECOMMAND_H
