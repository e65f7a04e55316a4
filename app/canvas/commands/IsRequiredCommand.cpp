/*
 * Applies each flag through setIsRequired; no registry is passed, so geometry never resyncs.
 */
#include "IsRequiredCommand.h"

IsRequiredCommand::IsRequiredCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                                     QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjPrototype::setIsRequired, parent)
{}
