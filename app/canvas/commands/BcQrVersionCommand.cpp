/*
 * QR version undo step built on PropertyCommand.
 */
#include "BcQrVersionCommand.h"

// Both versions go to setQRcodeVersion as given, with the ControlManage.
BcQrVersionCommand::BcQrVersionCommand(ControlObjBarcode *obj, int oldValue, int newValue,
                                       ControlManage *manage, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjBarcode::setQRcodeVersion, manage, parent)
{}
