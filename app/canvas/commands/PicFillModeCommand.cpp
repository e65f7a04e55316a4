/*
 * Applies each mode through setFillMode; no registry is passed, so geometry never resyncs.
 */
#include "PicFillModeCommand.h"

PicFillModeCommand::PicFillModeCommand(ControlObjPicture *obj, const Picture_Fill_Mode &oldValue,
                                       const Picture_Fill_Mode &newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjPicture::setFillMode, parent)
{}
