/*
 * Custom number-pattern undo step built on PropertyCommand and setCustomizedFormat.
 */
#include "EditCustomFormatCommand.h"

// No ControlManage is passed on.
EditCustomFormatCommand::EditCustomFormatCommand(ControlObjEdit *obj, const QString &oldValue,
                                                 const QString &newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjEdit::setCustomizedFormat, parent)
{}
