#include "VerAlignCommand.h"

VerAlignCommand::VerAlignCommand(ControlObjText *obj, const Qt::Alignment &oldValue,
                                 const Qt::Alignment &newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void VerAlignCommand::undo()
{
    apply(m_oldValue);
}

void VerAlignCommand::redo()
{
    apply(m_newValue);
}

void VerAlignCommand::apply(const Qt::Alignment &value)
{
    m_kindObj->setVerAlign(value);
    obj()->update();
}
