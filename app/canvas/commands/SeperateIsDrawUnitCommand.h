#ifndef SEPERATEISDRAWUNITCOMMAND_H
#define SEPERATEISDRAWUNITCOMMAND_H

#include "ControlObjSeperateEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether the unit words are drawn.
class SeperateIsDrawUnitCommand : public UndoCommandPrototype
{
public:
    SeperateIsDrawUnitCommand(ControlObjSeperateEdit *obj, bool oldValue, bool newValue,
                              QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    ControlObjSeperateEdit *m_kindObj;
    bool m_oldValue;
    bool m_newValue;
};

#endif // SEPERATEISDRAWUNITCOMMAND_H
