/*
 * Applies each width through setPhyWidthOfSeperator, then, when manage is non-null, resyncs scene
 * geometry from the physical values.
 */
#include "SeperatorWidthCommand.h"

SeperatorWidthCommand::SeperatorWidthCommand(ControlObjSeperateEdit *obj, double oldValue,
                                             double newValue, ControlManage *manage,
                                             QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjSeperateEdit::setPhyWidthOfSeperator,
                      manage, parent)
{}
