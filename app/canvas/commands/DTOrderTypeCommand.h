/*
 * Declares the date-order undo step as a PropertyCommand over int.
 */
#ifndef DTORDERTYPECOMMAND_H
#define DTORDERTYPECOMMAND_H

#include "ControlObjDatetime.h"
#include "PropertyCommand.h"

// The order of the date parts.
class DTOrderTypeCommand : public PropertyCommand<ControlObjDatetime, int>
{
public:
    // Takes the old and new order as ints, unchecked; no ControlManage.
    DTOrderTypeCommand(ControlObjDatetime *obj, int oldValue, int newValue,
                       QUndoCommand *parent = nullptr);
};

#endif // DTORDERTYPECOMMAND_H
