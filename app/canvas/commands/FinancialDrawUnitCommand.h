/*
 * Declares the unit-row visibility undo step as a PropertyCommand over bool.
 */
#ifndef FINANCIALDRAWUNITCOMMAND_H
#define FINANCIALDRAWUNITCOMMAND_H

#include "ControlObjFinancialEdit.h"
#include "PropertyCommand.h"

// Whether the unit row is drawn.
class FinancialDrawUnitCommand : public PropertyCommand<ControlObjFinancialEdit, bool>
{
public:
    // Takes both flags; no ControlManage, unlike the unit-height step.
    FinancialDrawUnitCommand(ControlObjFinancialEdit *obj, bool oldValue, bool newValue,
                             QUndoCommand *parent = nullptr);
};

#endif // FINANCIALDRAWUNITCOMMAND_H
