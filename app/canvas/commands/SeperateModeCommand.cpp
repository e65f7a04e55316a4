/*
 * Applies each SeperateMode through setSeperateMode and, when manage is non-null, resyncs the
 * object's scene geometry afterwards.
 */
#include "SeperateModeCommand.h"

SeperateModeCommand::SeperateModeCommand(ControlObjSeperateEdit *obj, const SeperateMode &oldValue,
                                         const SeperateMode &newValue, ControlManage *manage,
                                         QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjSeperateEdit::setSeperateMode, manage,
                      parent)
{}
