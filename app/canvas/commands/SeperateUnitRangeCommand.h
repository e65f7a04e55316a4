#ifndef SEPERATEUNITRANGECOMMAND_H
#define SEPERATEUNITRANGECOMMAND_H

#include "ControlObjSeperateEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The unit places a monetary separated box covers.
class SeperateUnitRangeCommand : public UndoCommandPrototype
{
public:
    SeperateUnitRangeCommand(ControlObjSeperateEdit *obj, const _UnitRange &oldValue,
                             const _UnitRange &newValue, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const _UnitRange &value);

    ControlObjSeperateEdit *m_kindObj;
    _UnitRange m_oldValue;
    _UnitRange m_newValue;
};

#endif // SEPERATEUNITRANGECOMMAND_H
