/*
 * Applies each flag through setObjEnabled; no registry is passed, so geometry never resyncs.
 */
#include "IsObjEnableCommand.h"

IsObjEnableCommand::IsObjEnableCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                                       QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjPrototype::setObjEnabled, parent)
{}
