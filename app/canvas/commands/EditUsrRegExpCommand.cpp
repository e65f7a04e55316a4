/*
 * Input-pattern undo step built on PropertyCommand and setUsrRegExpPattern.
 */
#include "EditUsrRegExpCommand.h"

// Patterns pass unchecked; no ControlManage.
EditUsrRegExpCommand::EditUsrRegExpCommand(ControlObjEdit *obj, const QString &oldValue,
                                           const QString &newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjEdit::setUsrRegExpPattern, parent)
{}
