#ifndef ISREADONLYCOMMAND_H
#define ISREADONLYCOMMAND_H

#include "ControlObjPrototype.h"
#include "PropertyCommand.h"

// Whether the value can be typed over when filling in.
class IsReadOnlyCommand : public PropertyCommand<ControlObjPrototype, bool>
{
public:
    IsReadOnlyCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                      QUndoCommand *parent = nullptr);
};

#endif // ISREADONLYCOMMAND_H
