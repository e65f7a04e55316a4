#include "TextFillingCommand.h"

TextFillingCommand::TextFillingCommand(ControlObjText *obj, const Text_Filling_Rule &oldValue,
                                       const Text_Filling_Rule &newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void TextFillingCommand::undo()
{
    apply(m_oldValue);
}

void TextFillingCommand::redo()
{
    apply(m_newValue);
}

void TextFillingCommand::apply(const Text_Filling_Rule &value)
{
    m_kindObj->setTextFillingRule(value);
    obj()->update();
}
