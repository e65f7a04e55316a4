#include "SeperateNumOfEditCommand.h"

SeperateNumOfEditCommand::SeperateNumOfEditCommand(ControlObjSeperateEdit *obj, int oldValue,
                                                   int newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void SeperateNumOfEditCommand::undo()
{
    apply(m_oldValue);
}

void SeperateNumOfEditCommand::redo()
{
    apply(m_newValue);
}

void SeperateNumOfEditCommand::apply(int value)
{
    m_kindObj->setNumOfEditable(value);
    obj()->update();
}
