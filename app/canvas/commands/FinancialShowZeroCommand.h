#ifndef FINANCIALSHOWZEROCOMMAND_H
#define FINANCIALSHOWZEROCOMMAND_H

#include "ControlObjFinancialEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether a zero amount shows its digits.
class FinancialShowZeroCommand : public UndoCommandPrototype
{
public:
    FinancialShowZeroCommand(ControlObjFinancialEdit *obj, bool oldValue, bool newValue,
                             QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    ControlObjFinancialEdit *m_kindObj;
    bool m_oldValue;
    bool m_newValue;
};

#endif // FINANCIALSHOWZEROCOMMAND_H
