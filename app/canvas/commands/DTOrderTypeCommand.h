#ifndef DTORDERTYPECOMMAND_H
#define DTORDERTYPECOMMAND_H

#include "ControlObjDatetime.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The order of the date parts.
class DTOrderTypeCommand : public UndoCommandPrototype
{
public:
    DTOrderTypeCommand(ControlObjDatetime *obj, int oldValue, int newValue,
                       QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(int value);

    ControlObjDatetime *m_kindObj;
    int m_oldValue;
    int m_newValue;
};

#endif // DTORDERTYPECOMMAND_H
