#ifndef SEPERATEISPREFIXALLCOMMAND_H
#define SEPERATEISPREFIXALLCOMMAND_H

#include "ControlObjSeperateEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether every empty leading cell gets the prefix sign.
class SeperateIsPrefixAllCommand : public UndoCommandPrototype
{
public:
    SeperateIsPrefixAllCommand(ControlObjSeperateEdit *obj, bool oldValue, bool newValue,
                               QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    ControlObjSeperateEdit *m_kindObj;
    bool m_oldValue;
    bool m_newValue;
};

#endif // SEPERATEISPREFIXALLCOMMAND_H
