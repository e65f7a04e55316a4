#ifndef EDITFORMATTYPECOMMAND_H
#define EDITFORMATTYPECOMMAND_H

#include "ControlObjEdit.h"
#include "PropertyCommand.h"

// The input format of an edit box or label.
class EditFormatTypeCommand : public PropertyCommand<ControlObjEdit, Input_Format>
{
public:
    EditFormatTypeCommand(ControlObjEdit *obj, const Input_Format &oldValue,
                          const Input_Format &newValue, QUndoCommand *parent = nullptr);
};

#endif // EDITFORMATTYPECOMMAND_H
