#include "PicFillModeCommand.h"

PicFillModeCommand::PicFillModeCommand(ControlObjPicture *obj, const Picture_Fill_Mode &oldValue,
                                       const Picture_Fill_Mode &newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void PicFillModeCommand::undo()
{
    apply(m_oldValue);
}

void PicFillModeCommand::redo()
{
    apply(m_newValue);
}

void PicFillModeCommand::apply(const Picture_Fill_Mode &value)
{
    m_kindObj->setFillMode(value);
}
