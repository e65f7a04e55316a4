#ifndef ISOPTIONSFROMDBCOMMAND_H
#define ISOPTIONSFROMDBCOMMAND_H

#include "ControlObjCombx.h"
#include "PropertyCommand.h"

// Whether the options come from a bound column.
class IsOptionsFromDbCommand : public PropertyCommand<ControlObjCombx, bool>
{
public:
    IsOptionsFromDbCommand(ControlObjCombx *obj, bool oldValue, bool newValue,
                           QUndoCommand *parent = nullptr);
};

#endif // ISOPTIONSFROMDBCOMMAND_H
