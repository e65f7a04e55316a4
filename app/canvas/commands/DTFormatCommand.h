/*
 * Declares the date-format undo step as a PropertyCommand over Datetime_Format.
 */
#ifndef DTFORMATCOMMAND_H
#define DTFORMATCOMMAND_H

#include "ControlObjDatetime.h"
#include "PropertyCommand.h"

// The date and time format.
class DTFormatCommand : public PropertyCommand<ControlObjDatetime, Datetime_Format>
{
public:
    // Takes the format before and after the edit; no ControlManage.
    DTFormatCommand(ControlObjDatetime *obj, const Datetime_Format &oldValue,
                    const Datetime_Format &newValue, QUndoCommand *parent = nullptr);
};

#endif // DTFORMATCOMMAND_H
