/*
 * Zero-clear undo step built on PropertyCommand and setIsZeroClear.
 */
#include "EditIsZeroClearCommand.h"

// No ControlManage is passed on.
EditIsZeroClearCommand::EditIsZeroClearCommand(ControlObjEdit *obj, bool oldValue, bool newValue,
                                               QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjEdit::setIsZeroClear, parent)
{}
