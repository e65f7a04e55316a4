#ifndef ISOBJENABLECOMMAND_H
#define ISOBJENABLECOMMAND_H

#include "ControlObjPrototype.h"
#include "PropertyCommand.h"

// Whether the object takes input when filling in.
class IsObjEnableCommand : public PropertyCommand<ControlObjPrototype, bool>
{
public:
    IsObjEnableCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                       QUndoCommand *parent = nullptr);
};

#endif // ISOBJENABLECOMMAND_H
