#include "LineStyleCommand.h"

#include "ControlObjLine.h"
#include "ControlObjRect.h"

LineStyleCommand::LineStyleCommand(ControlObjPrototype *obj, Qt::PenStyle oldValue,
                                   Qt::PenStyle newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_oldValue(oldValue), m_newValue(newValue)
{}

void LineStyleCommand::undo()
{
    apply(m_oldValue);
}

void LineStyleCommand::redo()
{
    apply(m_newValue);
}

void LineStyleCommand::apply(Qt::PenStyle value)
{
    if (obj()->objType() == OBJ_LINE)
        static_cast<ControlObjLine *>(obj())->setLineStyle(value);
    else if (obj()->objType() == OBJ_RECT)
        static_cast<ControlObjRect *>(obj())->setLineStyle(value);
    else
        return;
    obj()->update();
}
