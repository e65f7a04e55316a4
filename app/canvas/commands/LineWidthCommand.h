#ifndef LINEWIDTHCOMMAND_H
#define LINEWIDTHCOMMAND_H

#include "PropertyCommand.h"

// The line width of a line or frame in millimetres; nothing for other kinds.
class LineWidthCommand : public PropertyCommand<ControlObjPrototype, double>
{
public:
    LineWidthCommand(ControlObjPrototype *obj, double oldValue, double newValue,
                     ControlManage *manage, QUndoCommand *parent = nullptr);
};

#endif // LINEWIDTHCOMMAND_H
