/*
 * Declares the undoable change of an object's bound table and column as one pair.
 */
#ifndef TABLECOLUMNNAMECOMMAND_H
#define TABLECOLUMNNAMECOMMAND_H

#include "PropertyCommand.h"

#include <QPair>
#include <QString>

// The bound table and column together.
class TableColumnNameCommand : public PropertyCommand<ControlObjPrototype, QPair<QString, QString>>
{
public:
    // The arguments come as both tables, then both columns; the constructor regroups them into
    // (table, column) pairs.
    TableColumnNameCommand(ControlObjPrototype *obj, const QString &oldTable,
                           const QString &newTable, const QString &oldColumn,
                           const QString &newColumn, QUndoCommand *parent = nullptr);
};

#endif // TABLECOLUMNNAMECOMMAND_H
