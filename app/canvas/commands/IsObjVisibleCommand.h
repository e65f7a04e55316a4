#ifndef ISOBJVISIBLECOMMAND_H
#define ISOBJVISIBLECOMMAND_H

#include "ControlObjPrototype.h"
#include "PropertyCommand.h"

// Whether the object is visible when filling in.
class IsObjVisibleCommand : public PropertyCommand<ControlObjPrototype, bool>
{
public:
    IsObjVisibleCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                        QUndoCommand *parent = nullptr);
};

#endif // ISOBJVISIBLECOMMAND_H
