#include "TableNameCommand.h"

#include "ControlObjPrototype.h"

TableNameCommand::TableNameCommand(ControlObjPrototype *obj, const QString &oldTable,
                                   const QString &newTable, QUndoCommand *parent)
    : UndoCommandPrototype(obj, parent), m_oldTable(oldTable), m_newTable(newTable)
{}

void TableNameCommand::undo()
{
    apply(m_oldTable);
}

void TableNameCommand::redo()
{
    apply(m_newTable);
}

void TableNameCommand::apply(const QString &table)
{
    obj()->bindToDB(table, obj()->columnDB());
}
