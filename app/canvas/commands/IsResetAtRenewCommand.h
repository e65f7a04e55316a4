#ifndef ISRESETATRENEWCOMMAND_H
#define ISRESETATRENEWCOMMAND_H

#include "ControlObjPrototype.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether a new ticket resets the value to the preset.
class IsResetAtRenewCommand : public UndoCommandPrototype
{
public:
    IsResetAtRenewCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                          QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    bool m_oldValue;
    bool m_newValue;
};

#endif // ISRESETATRENEWCOMMAND_H
