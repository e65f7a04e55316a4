/*
 * Check-style undo step built on PropertyCommand and setCheckStyle.
 */
#include "CheckStyleCommand.h"

// No ControlManage is passed to the base.
CheckStyleCommand::CheckStyleCommand(ControlObjCheckBox *obj, const Check_Style &oldValue,
                                     const Check_Style &newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjCheckBox::setCheckStyle, parent)
{}
