#include "DTCustomFormatCommand.h"

DTCustomFormatCommand::DTCustomFormatCommand(ControlObjDatetime *obj, const QString &oldValue,
                                             const QString &newValue, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_kindObj(obj), m_oldValue(oldValue), m_newValue(newValue)
{}

void DTCustomFormatCommand::undo()
{
    apply(m_oldValue);
}

void DTCustomFormatCommand::redo()
{
    apply(m_newValue);
}

void DTCustomFormatCommand::apply(const QString &value)
{
    m_kindObj->setCustomDatetimeFormat(value);
    obj()->update();
}
