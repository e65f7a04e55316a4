/*
 * Applies each rule through setTextFillingRule; no registry is passed, so geometry never resyncs.
 */
#include "TextFillingCommand.h"

TextFillingCommand::TextFillingCommand(ControlObjText *obj, const Text_Filling_Rule &oldValue,
                                       const Text_Filling_Rule &newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjText::setTextFillingRule, parent)
{}
