/*
 * Declares the QR error-correction undo step as a PropertyCommand over int.
 */
#ifndef BCQRERRCORRECTCOMMAND_H
#define BCQRERRCORRECTCOMMAND_H

#include "ControlObjBarcode.h"
#include "PropertyCommand.h"

// The QR code error correction level.
class BcQrErrCorrectCommand : public PropertyCommand<ControlObjBarcode, int>
{
public:
    // Takes the old and new level, unchecked, plus a ControlManage.
    BcQrErrCorrectCommand(ControlObjBarcode *obj, int oldValue, int newValue, ControlManage *manage,
                          QUndoCommand *parent = nullptr);
};

#endif // BCQRERRCORRECTCOMMAND_H
