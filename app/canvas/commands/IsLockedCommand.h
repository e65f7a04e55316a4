#ifndef ISLOCKEDCOMMAND_H
#define ISLOCKEDCOMMAND_H

#include "ControlObjPrototype.h"
#include "PropertyCommand.h"

// Whether the object is locked against moving, resizing and deleting.
class IsLockedCommand : public PropertyCommand<ControlObjPrototype, bool>
{
public:
    IsLockedCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                    QUndoCommand *parent = nullptr);
};

#endif // ISLOCKEDCOMMAND_H
