#include "DTIsRealTimeCommand.h"

DTIsRealTimeCommand::DTIsRealTimeCommand(ControlObjDatetime *obj, bool oldValue, bool newValue,
                                         QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void DTIsRealTimeCommand::undo()
{
    apply(m_oldValue);
}

void DTIsRealTimeCommand::redo()
{
    apply(m_newValue);
}

void DTIsRealTimeCommand::apply(bool value)
{
    m_kindObj->setIsRealTime(value);
    obj()->update();
}
