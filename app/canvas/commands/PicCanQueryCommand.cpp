#include "PicCanQueryCommand.h"

PicCanQueryCommand::PicCanQueryCommand(ControlObjPicture *obj, bool oldValue, bool newValue,
                                       QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void PicCanQueryCommand::undo()
{
    apply(m_oldValue);
}

void PicCanQueryCommand::redo()
{
    apply(m_newValue);
}

void PicCanQueryCommand::apply(bool value)
{
    m_kindObj->setCanQuery(value);
}
