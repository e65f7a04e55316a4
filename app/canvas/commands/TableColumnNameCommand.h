#ifndef TABLECOLUMNNAMECOMMAND_H
#define TABLECOLUMNNAMECOMMAND_H

#include "UndoCommandPrototype.h"

#include <QString>

// The bound table and column together.
class TableColumnNameCommand : public UndoCommandPrototype
{
public:
    TableColumnNameCommand(ControlObjPrototype *obj, const QString &oldTable,
                           const QString &newTable, const QString &oldColumn,
                           const QString &newColumn, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    QString m_oldTable;
    QString m_newTable;
    QString m_oldColumn;
    QString m_newColumn;
};

#endif // TABLECOLUMNNAMECOMMAND_H
