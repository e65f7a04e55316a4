/*
 * Declares the undoable SeperateMode change of a ControlObjSeperateEdit.
 */
#ifndef SEPERATEMODECOMMAND_H
#define SEPERATEMODECOMMAND_H

#include "ControlObjSeperateEdit.h"
#include "PropertyCommand.h"

// What a separated digit box holds.
class SeperateModeCommand : public PropertyCommand<ControlObjSeperateEdit, SeperateMode>
{
public:
    // Takes the registry, so each undo or redo resyncs geometry after the mode is set.
    SeperateModeCommand(ControlObjSeperateEdit *obj, const SeperateMode &oldValue,
                        const SeperateMode &newValue, ControlManage *manage,
                        QUndoCommand *parent = nullptr);
};

#endif // SEPERATEMODECOMMAND_H
