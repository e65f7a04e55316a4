/*
 * Applies each flag through setIsLocked; no registry is passed, so geometry never resyncs.
 */
#include "IsLockedCommand.h"

IsLockedCommand::IsLockedCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                                 QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjPrototype::setIsLocked, parent)
{}
