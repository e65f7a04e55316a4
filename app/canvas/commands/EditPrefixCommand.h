/*
 * Declares the prefix undo step as a PropertyCommand over QString on ControlObjText.
 */
#ifndef EDITPREFIXCOMMAND_H
#define EDITPREFIXCOMMAND_H

#include "ControlObjText.h"
#include "PropertyCommand.h"

// The text drawn before the value.
class EditPrefixCommand : public PropertyCommand<ControlObjText, QString>
{
public:
    // Takes the old and new prefix, unchecked; no ControlManage.
    EditPrefixCommand(ControlObjText *obj, const QString &oldValue, const QString &newValue,
                      QUndoCommand *parent = nullptr);
};

#endif // EDITPREFIXCOMMAND_H
