#include "HorAlignCommand.h"

HorAlignCommand::HorAlignCommand(ControlObjText *obj, const Qt::Alignment &oldValue,
                                 const Qt::Alignment &newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void HorAlignCommand::undo()
{
    apply(m_oldValue);
}

void HorAlignCommand::redo()
{
    apply(m_newValue);
}

void HorAlignCommand::apply(const Qt::Alignment &value)
{
    m_kindObj->setHorAlign(value);
    obj()->update();
}
