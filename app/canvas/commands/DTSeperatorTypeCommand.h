#ifndef DTSEPERATORTYPECOMMAND_H
#define DTSEPERATORTYPECOMMAND_H

#include "ControlObjDatetime.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The separators between the date parts.
class DTSeperatorTypeCommand : public UndoCommandPrototype
{
public:
    DTSeperatorTypeCommand(ControlObjDatetime *obj, const Datetime_Seperator_Type &oldValue,
                           const Datetime_Seperator_Type &newValue, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const Datetime_Seperator_Type &value);

    ControlObjDatetime *m_kindObj;
    Datetime_Seperator_Type m_oldValue;
    Datetime_Seperator_Type m_newValue;
};

#endif // DTSEPERATORTYPECOMMAND_H
