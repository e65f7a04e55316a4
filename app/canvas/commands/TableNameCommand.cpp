/*
 * Rebinds only the table; columnDB is read when undo or redo runs, so the column current at that
 * moment is kept.
 */
#include "TableNameCommand.h"

TableNameCommand::TableNameCommand(ControlObjPrototype *obj, const QString &oldTable,
                                   const QString &newTable, QUndoCommand *parent)
    : PropertyCommand(
          obj, oldTable, newTable,
          [](ControlObjPrototype *o, const QString &table) { o->bindToDB(table, o->columnDB()); },
          parent)
{}
