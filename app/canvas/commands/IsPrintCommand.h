/*
 * Declares the undoable print flag of any object.
 */
#ifndef ISPRINTCOMMAND_H
#define ISPRINTCOMMAND_H

#include "ControlObjPrototype.h"
#include "PropertyCommand.h"

// Whether the value is printed.
class IsPrintCommand : public PropertyCommand<ControlObjPrototype, bool>
{
public:
    // Takes no registry; the flag is applied without touching geometry.
    IsPrintCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                   QUndoCommand *parent = nullptr);
};

#endif // ISPRINTCOMMAND_H
