/*
 * Declares the unit-row height undo step as a PropertyCommand over double.
 */
#ifndef FINANCIALUNITHEIGHTCOMMAND_H
#define FINANCIALUNITHEIGHTCOMMAND_H

#include "ControlObjFinancialEdit.h"
#include "PropertyCommand.h"

// The height of the unit row in millimetres.
class FinancialUnitHeightCommand : public PropertyCommand<ControlObjFinancialEdit, double>
{
public:
    // Takes the old and new height plus a ControlManage, which the other financial steps do not
    // take.
    FinancialUnitHeightCommand(ControlObjFinancialEdit *obj, double oldValue, double newValue,
                               ControlManage *manage, QUndoCommand *parent = nullptr);
};

#endif // FINANCIALUNITHEIGHTCOMMAND_H
