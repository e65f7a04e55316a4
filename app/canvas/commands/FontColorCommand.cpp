#include "FontColorCommand.h"

FontColorCommand::FontColorCommand(ControlObjText *obj, uint oldValue, uint newValue,
                                   QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void FontColorCommand::undo()
{
    apply(m_oldValue);
}

void FontColorCommand::redo()
{
    apply(m_newValue);
}

void FontColorCommand::apply(uint value)
{
    m_kindObj->setFontColor(value);
    obj()->update();
}
