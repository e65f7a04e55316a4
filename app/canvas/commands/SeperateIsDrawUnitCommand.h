/*
 * Declares the undoable unit-words flag of a ControlObjSeperateEdit.
 */
#ifndef SEPERATEISDRAWUNITCOMMAND_H
#define SEPERATEISDRAWUNITCOMMAND_H

#include "ControlObjSeperateEdit.h"
#include "PropertyCommand.h"

// Whether the unit words are drawn.
class SeperateIsDrawUnitCommand : public PropertyCommand<ControlObjSeperateEdit, bool>
{
public:
    // Takes no registry, so toggling the flag skips geometry resync.
    SeperateIsDrawUnitCommand(ControlObjSeperateEdit *obj, bool oldValue, bool newValue,
                              QUndoCommand *parent = nullptr);
};

#endif // SEPERATEISDRAWUNITCOMMAND_H
