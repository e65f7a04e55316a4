/*
 * Date-order undo step on PropertyCommand.
 */
#include "DTOrderTypeCommand.h"

// The order is a plain int, passed unchecked.
DTOrderTypeCommand::DTOrderTypeCommand(ControlObjDatetime *obj, int oldValue, int newValue,
                                       QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjDatetime::setOrderType, parent)
{}
