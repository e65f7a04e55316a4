#ifndef FINANCIALUNITRANGECOMMAND_H
#define FINANCIALUNITRANGECOMMAND_H

#include "ControlObjFinancialEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The unit places an amount box covers.
class FinancialUnitRangeCommand : public UndoCommandPrototype
{
public:
    FinancialUnitRangeCommand(ControlObjFinancialEdit *obj, const _UnitRange &oldValue,
                              const _UnitRange &newValue, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const _UnitRange &value);

    ControlObjFinancialEdit *m_kindObj;
    _UnitRange m_oldValue;
    _UnitRange m_newValue;
};

#endif // FINANCIALUNITRANGECOMMAND_H
