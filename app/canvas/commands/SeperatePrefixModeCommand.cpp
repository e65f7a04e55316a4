#include "SeperatePrefixModeCommand.h"

SeperatePrefixModeCommand::SeperatePrefixModeCommand(ControlObjSeperateEdit *obj,
                                                     const Prefix_Mode &oldValue,
                                                     const Prefix_Mode &newValue,
                                                     QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void SeperatePrefixModeCommand::undo()
{
    apply(m_oldValue);
}

void SeperatePrefixModeCommand::redo()
{
    apply(m_newValue);
}

void SeperatePrefixModeCommand::apply(const Prefix_Mode &value)
{
    m_kindObj->setPrefixMode(value);
    obj()->update();
}
