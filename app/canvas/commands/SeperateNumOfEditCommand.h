/*
 * Declares the undoable cell count of a ControlObjSeperateEdit.
 */
#ifndef SEPERATENUMOFEDITCOMMAND_H
#define SEPERATENUMOFEDITCOMMAND_H

#include "ControlObjSeperateEdit.h"
#include "PropertyCommand.h"

// The number of cells.
class SeperateNumOfEditCommand : public PropertyCommand<ControlObjSeperateEdit, int>
{
public:
    // Any int is stored as given; the command checks no range.
    SeperateNumOfEditCommand(ControlObjSeperateEdit *obj, int oldValue, int newValue,
                             QUndoCommand *parent = nullptr);
};

#endif // SEPERATENUMOFEDITCOMMAND_H
