/*
 * Applies each QVariant through setPresetData; no registry is passed, so geometry never resyncs.
 */
#include "PresetDataCommand.h"

PresetDataCommand::PresetDataCommand(ControlObjPrototype *obj, const QVariant &oldValue,
                                     const QVariant &newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, &ControlObjPrototype::setPresetData, parent)
{}
