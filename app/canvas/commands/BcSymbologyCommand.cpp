/*
 * Symbology undo step built on PropertyCommand.
 */
#include "BcSymbologyCommand.h"

// Both numbers go to setSymbology as given, with the ControlManage.
BcSymbologyCommand::BcSymbologyCommand(ControlObjBarcode *obj, int oldValue, int newValue,
                                       ControlManage *manage, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjBarcode::setSymbology, manage, parent)
{}
