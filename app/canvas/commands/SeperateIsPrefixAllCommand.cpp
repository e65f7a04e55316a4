/*
 * Applies each flag through setIsPrefixAll; no registry is passed, so geometry is never resynced.
 */
#include "SeperateIsPrefixAllCommand.h"

SeperateIsPrefixAllCommand::SeperateIsPrefixAllCommand(ControlObjSeperateEdit *obj, bool oldValue,
                                                       bool newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjSeperateEdit::setIsPrefixAll, parent)
{}
