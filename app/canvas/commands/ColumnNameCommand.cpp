#include "ColumnNameCommand.h"

#include "ControlObjPrototype.h"

ColumnNameCommand::ColumnNameCommand(ControlObjPrototype *obj, const QString &oldColumn,
                                     const QString &newColumn, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_oldColumn(oldColumn), m_newColumn(newColumn)
{}

void ColumnNameCommand::undo()
{
    apply(m_oldColumn);
}

void ColumnNameCommand::redo()
{
    apply(m_newColumn);
}

void ColumnNameCommand::apply(const QString &column)
{
    obj()->bindToDB(obj()->tableDB(), column);
}
