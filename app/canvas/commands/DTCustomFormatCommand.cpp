/*
 * Custom date-format undo step built on PropertyCommand.
 */
#include "DTCustomFormatCommand.h"

// Both strings go to setCustomDatetimeFormat as given; no ControlManage.
DTCustomFormatCommand::DTCustomFormatCommand(ControlObjDatetime *obj, const QString &oldValue,
                                             const QString &newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjDatetime::setCustomDatetimeFormat, parent)
{}
