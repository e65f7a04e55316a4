/*
 * Applies each flag through setCanQuery; no registry is passed, so geometry never resyncs.
 */
#include "PicCanQueryCommand.h"

PicCanQueryCommand::PicCanQueryCommand(ControlObjPicture *obj, bool oldValue, bool newValue,
                                       QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjPicture::setCanQuery, parent)
{}
