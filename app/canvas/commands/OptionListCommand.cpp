/*
 * Applies each list through setOptionList; no registry is passed, so geometry never resyncs.
 */
#include "OptionListCommand.h"

OptionListCommand::OptionListCommand(ControlObjCombx *obj, const QStringList &oldValue,
                                     const QStringList &newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjCombx::setOptionList, parent)
{}
