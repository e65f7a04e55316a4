/*
 * Applies each colour through setFontColor; no registry is passed, so geometry never resyncs.
 */
#include "FontColorCommand.h"

FontColorCommand::FontColorCommand(ControlObjText *obj, uint oldValue, uint newValue,
                                   QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjText::setFontColor, parent)
{}
