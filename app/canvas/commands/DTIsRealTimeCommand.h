#ifndef DTISREALTIMECOMMAND_H
#define DTISREALTIMECOMMAND_H

#include "ControlObjDatetime.h"
#include "PropertyCommand.h"

// Whether the date shows the current time.
class DTIsRealTimeCommand : public PropertyCommand<ControlObjDatetime, bool>
{
public:
    DTIsRealTimeCommand(ControlObjDatetime *obj, bool oldValue, bool newValue,
                        QUndoCommand *parent = nullptr);
};

#endif // DTISREALTIMECOMMAND_H
