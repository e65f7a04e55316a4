#ifndef ISLOCKEDCOMMAND_H
#define ISLOCKEDCOMMAND_H

#include "ControlObjPrototype.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether the object is locked against moving, resizing and deleting.
class IsLockedCommand : public UndoCommandPrototype
{
public:
    IsLockedCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                    QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    bool m_oldValue;
    bool m_newValue;
};

#endif // ISLOCKEDCOMMAND_H
