/*
 * Declares the symbology undo step as a PropertyCommand over int.
 */
#ifndef BCSYMBOLOGYCOMMAND_H
#define BCSYMBOLOGYCOMMAND_H

#include "ControlObjBarcode.h"
#include "PropertyCommand.h"

// The barcode symbology number.
class BcSymbologyCommand : public PropertyCommand<ControlObjBarcode, int>
{
public:
    // Takes the old and new symbology number, unchecked, plus a ControlManage.
    BcSymbologyCommand(ControlObjBarcode *obj, int oldValue, int newValue, ControlManage *manage,
                       QUndoCommand *parent = nullptr);
};

#endif // BCSYMBOLOGYCOMMAND_H
