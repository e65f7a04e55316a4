#ifndef EDITISZEROCLEARCOMMAND_H
#define EDITISZEROCLEARCOMMAND_H

#include "ControlObjEdit.h"
#include "PropertyCommand.h"

// Whether an all-zero number is shown empty.
class EditIsZeroClearCommand : public PropertyCommand<ControlObjEdit, bool>
{
public:
    EditIsZeroClearCommand(ControlObjEdit *obj, bool oldValue, bool newValue,
                           QUndoCommand *parent = nullptr);
};

#endif // EDITISZEROCLEARCOMMAND_H
