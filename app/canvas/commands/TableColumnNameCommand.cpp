/*
 * Rebinds the table and the column together through one bindToDB call on each undo or redo.
 */
#include "TableColumnNameCommand.h"

TableColumnNameCommand::TableColumnNameCommand(ControlObjPrototype *obj, const QString &oldTable,
                                               const QString &newTable, const QString &oldColumn,
                                               const QString &newColumn, QUndoCommand *parent)
    : PropertyCommand(
          obj, qMakePair(oldTable, oldColumn), qMakePair(newTable, newColumn),
          [](ControlObjPrototype *o, const QPair<QString, QString> &tableColumn) {
              // Passing both values in one call means undo restores the old pair exactly.
              o->bindToDB(tableColumn.first, tableColumn.second);
          },
          parent)
{}
