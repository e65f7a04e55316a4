#include "CheckStyleCommand.h"

CheckStyleCommand::CheckStyleCommand(ControlObjCheckBox *obj, const Check_Style &oldValue,
                                     const Check_Style &newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void CheckStyleCommand::undo()
{
    apply(m_oldValue);
}

void CheckStyleCommand::redo()
{
    apply(m_newValue);
}

void CheckStyleCommand::apply(const Check_Style &value)
{
    m_kindObj->setCheckStyle(value);
}
