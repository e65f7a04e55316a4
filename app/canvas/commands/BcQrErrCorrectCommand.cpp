/*
 * QR error-correction undo step built on PropertyCommand.
 */
#include "BcQrErrCorrectCommand.h"

// Both levels go to setQRcodeErrCorrection unchecked, with the ControlManage.
BcQrErrCorrectCommand::BcQrErrCorrectCommand(ControlObjBarcode *obj, int oldValue, int newValue,
                                             ControlManage *manage, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjBarcode::setQRcodeErrCorrection, manage,
                      parent)
{}
