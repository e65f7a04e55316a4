/*
 * Date-format undo step built on PropertyCommand and setDateTimeFormat.
 */
#include "DTFormatCommand.h"

// No ControlManage is passed to the base.
DTFormatCommand::DTFormatCommand(ControlObjDatetime *obj, const Datetime_Format &oldValue,
                                 const Datetime_Format &newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjDatetime::setDateTimeFormat, parent)
{}
