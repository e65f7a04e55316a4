#ifndef SEPERATEPREFIXMODECOMMAND_H
#define SEPERATEPREFIXMODECOMMAND_H

#include "ControlObjSeperateEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The sign before the amount.
class SeperatePrefixModeCommand : public UndoCommandPrototype
{
public:
    SeperatePrefixModeCommand(ControlObjSeperateEdit *obj, const Prefix_Mode &oldValue,
                              const Prefix_Mode &newValue, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const Prefix_Mode &value);

    ControlObjSeperateEdit *m_kindObj;
    Prefix_Mode m_oldValue;
    Prefix_Mode m_newValue;
};

#endif // SEPERATEPREFIXMODECOMMAND_H
