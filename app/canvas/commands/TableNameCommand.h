#ifndef TABLENAMECOMMAND_H
#define TABLENAMECOMMAND_H

#include "UndoCommandPrototype.h"

#include <QString>

// The bound client-information table; the bound column stays as it is.
class TableNameCommand : public UndoCommandPrototype
{
public:
    TableNameCommand(ControlObjPrototype *obj, const QString &oldTable, const QString &newTable,
                     QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const QString &table);

    QString m_oldTable;
    QString m_newTable;
};

#endif // TABLENAMECOMMAND_H
