#ifndef ISREADONLYCOMMAND_H
#define ISREADONLYCOMMAND_H

#include "ControlObjPrototype.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether the value can be typed over when filling in.
class IsReadOnlyCommand : public UndoCommandPrototype
{
public:
    IsReadOnlyCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                      QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    bool m_oldValue;
    bool m_newValue;
};

#endif // ISREADONLYCOMMAND_H
