/*
 * Declares the QR version undo step as a PropertyCommand over int.
 */
#ifndef BCQRVERSIONCOMMAND_H
#define BCQRVERSIONCOMMAND_H

#include "ControlObjBarcode.h"
#include "PropertyCommand.h"

// The QR code version.
class BcQrVersionCommand : public PropertyCommand<ControlObjBarcode, int>
{
public:
    // Takes the old and new version, unchecked, plus a ControlManage.
    BcQrVersionCommand(ControlObjBarcode *obj, int oldValue, int newValue, ControlManage *manage,
                       QUndoCommand *parent = nullptr);
};

#endif // BCQRVERSIONCOMMAND_H
