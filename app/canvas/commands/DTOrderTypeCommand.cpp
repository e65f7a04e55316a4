#include "DTOrderTypeCommand.h"

DTOrderTypeCommand::DTOrderTypeCommand(ControlObjDatetime *obj, int oldValue, int newValue,
                                       QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void DTOrderTypeCommand::undo()
{
    apply(m_oldValue);
}

void DTOrderTypeCommand::redo()
{
    apply(m_newValue);
}

void DTOrderTypeCommand::apply(int value)
{
    m_kindObj->setOrderType(value);
    obj()->update();
}
