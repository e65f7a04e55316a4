#ifndef SEPERATEISPREFIXALLCOMMAND_H
#define SEPERATEISPREFIXALLCOMMAND_H

#include "ControlObjSeperateEdit.h"
#include "PropertyCommand.h"

// Whether every empty leading cell gets the prefix sign.
class SeperateIsPrefixAllCommand : public PropertyCommand<ControlObjSeperateEdit, bool>
{
public:
    SeperateIsPrefixAllCommand(ControlObjSeperateEdit *obj, bool oldValue, bool newValue,
                               QUndoCommand *parent = nullptr);
};

#endif // SEPERATEISPREFIXALLCOMMAND_H
