/*
 * Applies each flag through the combo box's setIsOptionsFromDB; no registry, so geometry never
 * resyncs.
 */
#include "IsOptionsFromDbCommand.h"

IsOptionsFromDbCommand::IsOptionsFromDbCommand(ControlObjCombx *obj, bool oldValue, bool newValue,
                                               QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjCombx::setIsOptionsFromDB, parent)
{}
