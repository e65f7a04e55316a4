#ifndef ISREQUIREDCOMMAND_H
#define ISREQUIREDCOMMAND_H

#include "ControlObjPrototype.h"
#include "PropertyCommand.h"

// Whether the object must be filled before printing.
class IsRequiredCommand : public PropertyCommand<ControlObjPrototype, bool>
{
public:
    IsRequiredCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                      QUndoCommand *parent = nullptr);
};

#endif // ISREQUIREDCOMMAND_H
