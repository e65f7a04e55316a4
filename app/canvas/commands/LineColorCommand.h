#ifndef LINECOLORCOMMAND_H
#define LINECOLORCOMMAND_H

#include "PropertyCommand.h"

// The line colour (RGB) of a line or frame; nothing for other kinds.
class LineColorCommand : public PropertyCommand<ControlObjPrototype, uint>
{
public:
    LineColorCommand(ControlObjPrototype *obj, uint oldValue, uint newValue,
                     QUndoCommand *parent = nullptr);
};

#endif // LINECOLORCOMMAND_H
