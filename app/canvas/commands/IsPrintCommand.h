#ifndef ISPRINTCOMMAND_H
#define ISPRINTCOMMAND_H

#include "ControlObjPrototype.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether the value is printed.
class IsPrintCommand : public UndoCommandPrototype
{
public:
    IsPrintCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                   QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    bool m_oldValue;
    bool m_newValue;
};

#endif // ISPRINTCOMMAND_H
