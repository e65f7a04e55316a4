/*
 * Separator-type undo step built on PropertyCommand and setSeperatorType.
 */
#include "DTSeperatorTypeCommand.h"

// Both separator types go to the base as given, without a ControlManage.
DTSeperatorTypeCommand::DTSeperatorTypeCommand(ControlObjDatetime *obj,
                                               const Datetime_Seperator_Type &oldValue,
                                               const Datetime_Seperator_Type &newValue,
                                               QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjDatetime::setSeperatorType, parent)
{}
