/*
 * Builds the readable-text undo step from PropertyCommand and the barcode's own setter.
 */
#include "BcHasReadableTextCommand.h"

// The ControlManage goes on to the base as given.
BcHasReadableTextCommand::BcHasReadableTextCommand(ControlObjBarcode *obj, bool oldValue,
                                                   bool newValue, ControlManage *manage,
                                                   QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjBarcode::setHasReadableTxt, manage,
                      parent)
{}
