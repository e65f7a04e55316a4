/*
 * Separator-visibility undo step built on PropertyCommand and setIsShowSeperator.
 */
#include "DTIsShowSeperatorCommand.h"

// Unlike the other date steps, this one passes a ControlManage to the base.
DTIsShowSeperatorCommand::DTIsShowSeperatorCommand(ControlObjDatetime *obj, bool oldValue,
                                                   bool newValue, ControlManage *manage,
                                                   QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjDatetime::setIsShowSeperator, manage,
                      parent)
{}
