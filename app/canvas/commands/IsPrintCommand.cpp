/*
 * Applies each flag through setIsPrint; no registry is passed, so geometry never resyncs.
 */
#include "IsPrintCommand.h"

IsPrintCommand::IsPrintCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                               QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjPrototype::setIsPrint, parent)
{}
