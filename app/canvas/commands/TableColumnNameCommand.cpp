#include "TableColumnNameCommand.h"

#include "ControlObjPrototype.h"

TableColumnNameCommand::TableColumnNameCommand(ControlObjPrototype *obj, const QString &oldTable,
                                               const QString &newTable, const QString &oldColumn,
                                               const QString &newColumn, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_oldTable(oldTable), m_newTable(newTable),
      m_oldColumn(oldColumn), m_newColumn(newColumn)
{}

void TableColumnNameCommand::undo()
{
    obj()->bindToDB(m_oldTable, m_oldColumn);
}

void TableColumnNameCommand::redo()
{
    obj()->bindToDB(m_newTable, m_newColumn);
}
