#ifndef EDITPLACEHOLDERCOMMAND_H
#define EDITPLACEHOLDERCOMMAND_H

#include "ControlObjEdit.h"
#include "PropertyCommand.h"

// The hint shown in an empty edit box.
class EditPlaceholderCommand : public PropertyCommand<ControlObjEdit, QString>
{
public:
    EditPlaceholderCommand(ControlObjEdit *obj, const QString &oldValue, const QString &newValue,
                           QUndoCommand *parent = nullptr);
};

#endif // EDITPLACEHOLDERCOMMAND_H
