/*
 * Applies each flag through setIsReadOnly; no registry is passed, so geometry never resyncs.
 */
#include "IsReadOnlyCommand.h"

IsReadOnlyCommand::IsReadOnlyCommand(ControlObjPrototype *obj, bool oldValue, bool newValue,
                                     QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjPrototype::setIsReadOnly, parent)
{}
