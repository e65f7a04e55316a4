#ifndef COLUMNNAMECOMMAND_H
#define COLUMNNAMECOMMAND_H

#include "PropertyCommand.h"

#include <QString>

// The bound column; the bound table stays as it is.
class ColumnNameCommand : public PropertyCommand<ControlObjPrototype, QString>
{
public:
    ColumnNameCommand(ControlObjPrototype *obj, const QString &oldColumn, const QString &newColumn,
                      QUndoCommand *parent = nullptr);
};

#endif // COLUMNNAMECOMMAND_H
