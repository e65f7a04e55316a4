/*
 * Applies each flag through setIsDrawMonetaryUnit; no registry is passed, so the object's geometry
 * is never resynced.
 */
#include "SeperateIsDrawUnitCommand.h"

SeperateIsDrawUnitCommand::SeperateIsDrawUnitCommand(ControlObjSeperateEdit *obj, bool oldValue,
                                                     bool newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjSeperateEdit::setIsDrawMonetaryUnit,
                      parent)
{}
