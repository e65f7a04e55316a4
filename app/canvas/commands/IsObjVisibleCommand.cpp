/*
 * Applies each flag through setObjVisible; no registry is passed, so geometry never resyncs.
 */
#include "IsObjVisibleCommand.h"

IsObjVisibleCommand::IsObjVisibleCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                                         QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjPrototype::setObjVisible, parent)
{}
