#ifndef ISOBJVISIBLECOMMAND_H
#define ISOBJVISIBLECOMMAND_H

#include "ControlObjPrototype.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether the object is visible when filling in.
class IsObjVisibleCommand : public UndoCommandPrototype
{
public:
    IsObjVisibleCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                        QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    bool m_oldValue;
    bool m_newValue;
};

#endif // ISOBJVISIBLECOMMAND_H
