#ifndef DTISREALTIMECOMMAND_H
#define DTISREALTIMECOMMAND_H

#include "ControlObjDatetime.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether the date shows the current time.
class DTIsRealTimeCommand : public UndoCommandPrototype
{
public:
    DTIsRealTimeCommand(ControlObjDatetime *obj, bool oldValue, bool newValue,
                        QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    ControlObjDatetime *m_kindObj;
    bool m_oldValue;
    bool m_newValue;
};

#endif // DTISREALTIMECOMMAND_H
