/*
 * Applies each Prefix_Mode through setPrefixMode; with no registry passed, neither undo nor redo
 * resyncs the object's geometry.
 */
#include "SeperatePrefixModeCommand.h"

SeperatePrefixModeCommand::SeperatePrefixModeCommand(ControlObjSeperateEdit *obj,
                                                     const Prefix_Mode &oldValue,
                                                     const Prefix_Mode &newValue,
                                                     QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjSeperateEdit::setPrefixMode, parent)
{}
