#ifndef ISREQUIREDCOMMAND_H
#define ISREQUIREDCOMMAND_H

#include "ControlObjPrototype.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether the object must be filled before printing.
class IsRequiredCommand : public UndoCommandPrototype
{
public:
    IsRequiredCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                      QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    bool m_oldValue;
    bool m_newValue;
};

#endif // ISREQUIREDCOMMAND_H
