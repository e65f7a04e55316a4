/*
 * Declares the separator-type undo step as a PropertyCommand over Datetime_Seperator_Type.
 */
#ifndef DTSEPERATORTYPECOMMAND_H
#define DTSEPERATORTYPECOMMAND_H

#include "ControlObjDatetime.h"
#include "PropertyCommand.h"

// The separators between the date parts.
class DTSeperatorTypeCommand : public PropertyCommand<ControlObjDatetime, Datetime_Seperator_Type>
{
public:
    // Takes the separator type before and after the edit; no ControlManage is taken.
    DTSeperatorTypeCommand(ControlObjDatetime *obj, const Datetime_Seperator_Type &oldValue,
                           const Datetime_Seperator_Type &newValue, QUndoCommand *parent = nullptr);
};

#endif // DTSEPERATORTYPECOMMAND_H
