#ifndef TABLENAMECOMMAND_H
#define TABLENAMECOMMAND_H

#include "PropertyCommand.h"

#include <QString>

// The bound client-information table; the bound column stays as it is.
class TableNameCommand : public PropertyCommand<ControlObjPrototype, QString>
{
public:
    TableNameCommand(ControlObjPrototype *obj, const QString &oldTable, const QString &newTable,
                     QUndoCommand *parent = nullptr);
};

#endif // TABLENAMECOMMAND_H
