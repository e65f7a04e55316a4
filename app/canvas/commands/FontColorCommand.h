/*
 * Declares the undoable change of a text object's colour, with both the old and the new value held
 * as a uint.
 */
#ifndef FONTCOLORCOMMAND_H
#define FONTCOLORCOMMAND_H

#include "ControlObjText.h"
#include "PropertyCommand.h"

// The text colour (RGB).
class FontColorCommand : public PropertyCommand<ControlObjText, uint>
{
public:
    FontColorCommand(ControlObjText *obj, uint oldValue, uint newValue,
                     QUndoCommand *parent = nullptr);
};

#endif // FONTCOLORCOMMAND_H
