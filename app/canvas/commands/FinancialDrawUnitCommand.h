#ifndef FINANCIALDRAWUNITCOMMAND_H
#define FINANCIALDRAWUNITCOMMAND_H

#include "ControlObjFinancialEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether the unit row is drawn.
class FinancialDrawUnitCommand : public UndoCommandPrototype
{
public:
    FinancialDrawUnitCommand(ControlObjFinancialEdit *obj, bool oldValue, bool newValue,
                             QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    ControlObjFinancialEdit *m_kindObj;
    bool m_oldValue;
    bool m_newValue;
};

#endif // FINANCIALDRAWUNITCOMMAND_H
