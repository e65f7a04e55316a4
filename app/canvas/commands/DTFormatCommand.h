#ifndef DTFORMATCOMMAND_H
#define DTFORMATCOMMAND_H

#include "ControlObjDatetime.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The date and time format.
class DTFormatCommand : public UndoCommandPrototype
{
public:
    DTFormatCommand(ControlObjDatetime *obj, const Datetime_Format &oldValue,
                    const Datetime_Format &newValue, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const Datetime_Format &value);

    ControlObjDatetime *m_kindObj;
    Datetime_Format m_oldValue;
    Datetime_Format m_newValue;
};

#endif // DTFORMATCOMMAND_H
