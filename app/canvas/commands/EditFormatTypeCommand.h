#ifndef EDITFORMATTYPECOMMAND_H
#define EDITFORMATTYPECOMMAND_H

#include "ControlObjEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The input format of an edit box or label.
class EditFormatTypeCommand : public UndoCommandPrototype
{
public:
    EditFormatTypeCommand(ControlObjEdit *obj, const Input_Format &oldValue,
                          const Input_Format &newValue, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const Input_Format &value);

    ControlObjEdit *m_kindObj;
    Input_Format m_oldValue;
    Input_Format m_newValue;
};

#endif // EDITFORMATTYPECOMMAND_H
