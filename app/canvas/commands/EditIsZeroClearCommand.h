#ifndef EDITISZEROCLEARCOMMAND_H
#define EDITISZEROCLEARCOMMAND_H

#include "ControlObjEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether an all-zero number is shown empty.
class EditIsZeroClearCommand : public UndoCommandPrototype
{
public:
    EditIsZeroClearCommand(ControlObjEdit *obj, bool oldValue, bool newValue,
                           QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    ControlObjEdit *m_kindObj;
    bool m_oldValue;
    bool m_newValue;
};

#endif // EDITISZEROCLEARCOMMAND_H
