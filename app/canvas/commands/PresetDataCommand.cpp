#include "PresetDataCommand.h"

PresetDataCommand::PresetDataCommand(ControlObjPrototype *obj, const QVariant &oldValue,
                                     const QVariant &newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_oldValue(oldValue), m_newValue(newValue)
{}

void PresetDataCommand::undo()
{
    apply(m_oldValue);
}

void PresetDataCommand::redo()
{
    apply(m_newValue);
}

void PresetDataCommand::apply(const QVariant &value)
{
    obj()->setPresetData(value);
    obj()->update();
}
