#ifndef ISOBJENABLECOMMAND_H
#define ISOBJENABLECOMMAND_H

#include "ControlObjPrototype.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether the object takes input when filling in.
class IsObjEnableCommand : public UndoCommandPrototype
{
public:
    IsObjEnableCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                       QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    bool m_oldValue;
    bool m_newValue;
};

#endif // ISOBJENABLECOMMAND_H
