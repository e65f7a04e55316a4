/*
 * Real-time flag undo step built on PropertyCommand and setIsRealTime.
 */
#include "DTIsRealTimeCommand.h"

// No ControlManage is passed on.
DTIsRealTimeCommand::DTIsRealTimeCommand(ControlObjDatetime *obj, bool oldValue, bool newValue,
                                         QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjDatetime::setIsRealTime, parent)
{}
