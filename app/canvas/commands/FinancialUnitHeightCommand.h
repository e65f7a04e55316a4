#ifndef FINANCIALUNITHEIGHTCOMMAND_H
#define FINANCIALUNITHEIGHTCOMMAND_H

#include "ControlObjFinancialEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The height of the unit row in millimetres.
class FinancialUnitHeightCommand : public UndoCommandPrototype
{
public:
    FinancialUnitHeightCommand(ControlObjFinancialEdit *obj, double oldValue, double newValue,
                               ControlManage *manage, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(double value);

    ControlObjFinancialEdit *m_kindObj;
    ControlManage *m_manage;
    double m_oldValue;
    double m_newValue;
};

#endif // FINANCIALUNITHEIGHTCOMMAND_H
