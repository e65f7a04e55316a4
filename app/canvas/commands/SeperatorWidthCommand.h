#ifndef SEPERATORWIDTHCOMMAND_H
#define SEPERATORWIDTHCOMMAND_H

#include "ControlObjSeperateEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The width of the gap between cells in millimetres.
class SeperatorWidthCommand : public UndoCommandPrototype
{
public:
    SeperatorWidthCommand(ControlObjSeperateEdit *obj, double oldValue, double newValue,
                          ControlManage *manage, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(double value);

    ControlObjSeperateEdit *m_kindObj;
    ControlManage *m_manage;
    double m_oldValue;
    double m_newValue;
};

#endif // SEPERATORWIDTHCOMMAND_H
