#ifndef SEPERATENUMOFEDITCOMMAND_H
#define SEPERATENUMOFEDITCOMMAND_H

#include "ControlObjSeperateEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The number of cells.
class SeperateNumOfEditCommand : public UndoCommandPrototype
{
public:
    SeperateNumOfEditCommand(ControlObjSeperateEdit *obj, int oldValue, int newValue,
                             QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(int value);

    ControlObjSeperateEdit *m_kindObj;
    int m_oldValue;
    int m_newValue;
};

#endif // SEPERATENUMOFEDITCOMMAND_H
