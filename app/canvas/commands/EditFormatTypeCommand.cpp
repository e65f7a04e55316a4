/*
 * Input-format undo step built on PropertyCommand and setFormatType.
 */
#include "EditFormatTypeCommand.h"

// No ControlManage is passed on.
EditFormatTypeCommand::EditFormatTypeCommand(ControlObjEdit *obj, const Input_Format &oldValue,
                                             const Input_Format &newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjEdit::setFormatType, parent)
{}
