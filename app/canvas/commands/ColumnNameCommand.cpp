/*
 * Column-binding undo step on PropertyCommand.
 */
#include "ColumnNameCommand.h"

// The table is read from the object afresh at each apply, so only the column changes.
ColumnNameCommand::ColumnNameCommand(ControlObjPrototype *obj, const QString &oldColumn,
                                     const QString &newColumn, QUndoCommand *parent)
    : PropertyCommand(
          obj, oldColumn, newColumn,
          [](ControlObjPrototype *o, const QString &column) { o->bindToDB(o->tableDB(), column); },
          parent)
{}
