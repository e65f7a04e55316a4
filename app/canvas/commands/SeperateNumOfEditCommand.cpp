/*
 * Applies each count through setNumOfEditable; no registry is passed, so geometry never resyncs.
 */
#include "SeperateNumOfEditCommand.h"

SeperateNumOfEditCommand::SeperateNumOfEditCommand(ControlObjSeperateEdit *obj, int oldValue,
                                                   int newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjSeperateEdit::setNumOfEditable, parent)
{}
