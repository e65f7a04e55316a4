/*
 * Applies each flag through setIsResetAtRenew; no registry is passed, so geometry never resyncs.
 */
#include "IsResetAtRenewCommand.h"

IsResetAtRenewCommand::IsResetAtRenewCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                                             QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjPrototype::setIsResetAtRenew, parent)
{}
