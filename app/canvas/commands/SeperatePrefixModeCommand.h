/*
 * Declares the undoable Prefix_Mode change of a ControlObjSeperateEdit.
 */
#ifndef SEPERATEPREFIXMODECOMMAND_H
#define SEPERATEPREFIXMODECOMMAND_H

#include "ControlObjSeperateEdit.h"
#include "PropertyCommand.h"

// The sign before the amount.
class SeperatePrefixModeCommand : public PropertyCommand<ControlObjSeperateEdit, Prefix_Mode>
{
public:
    // Both modes are stored by value; no registry parameter is taken.
    SeperatePrefixModeCommand(ControlObjSeperateEdit *obj, const Prefix_Mode &oldValue,
                              const Prefix_Mode &newValue, QUndoCommand *parent = nullptr);
};

#endif // SEPERATEPREFIXMODECOMMAND_H
