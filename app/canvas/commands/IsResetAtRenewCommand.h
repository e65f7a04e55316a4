#ifndef ISRESETATRENEWCOMMAND_H
#define ISRESETATRENEWCOMMAND_H

#include "ControlObjPrototype.h"
#include "PropertyCommand.h"

// Whether a new ticket resets the value to the preset.
class IsResetAtRenewCommand : public PropertyCommand<ControlObjPrototype, bool>
{
public:
    IsResetAtRenewCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                          QUndoCommand *parent = nullptr);
};

#endif // ISRESETATRENEWCOMMAND_H
