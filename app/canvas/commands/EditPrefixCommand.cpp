/*
 * Prefix undo step on PropertyCommand.
 */
#include "EditPrefixCommand.h"

// Calls ControlObjText::setPrefix, so it targets ControlObjText, not ControlObjEdit; no
// ControlManage.
EditPrefixCommand::EditPrefixCommand(ControlObjText *obj, const QString &oldValue,
                                     const QString &newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjText::setPrefix, parent)
{}
