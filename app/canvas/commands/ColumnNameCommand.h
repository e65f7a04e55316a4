#ifndef COLUMNNAMECOMMAND_H
#define COLUMNNAMECOMMAND_H

#include "UndoCommandPrototype.h"

#include <QString>

// The bound column; the bound table stays as it is.
class ColumnNameCommand : public UndoCommandPrototype
{
public:
    ColumnNameCommand(ControlObjPrototype *obj, const QString &oldColumn, const QString &newColumn,
                      QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const QString &column);

    QString m_oldColumn;
    QString m_newColumn;
};

#endif // COLUMNNAMECOMMAND_H
