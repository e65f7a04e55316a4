/*
 * Declares the input-pattern undo step as a PropertyCommand over QString.
 */
#ifndef EDITUSRREGEXPCOMMAND_H
#define EDITUSRREGEXPCOMMAND_H

#include "ControlObjEdit.h"
#include "PropertyCommand.h"

// The user's own input pattern.
class EditUsrRegExpCommand : public PropertyCommand<ControlObjEdit, QString>
{
public:
    // Takes the old and new pattern, unchecked here; no ControlManage is taken.
    EditUsrRegExpCommand(ControlObjEdit *obj, const QString &oldValue, const QString &newValue,
                         QUndoCommand *parent = nullptr);
};

#endif // EDITUSRREGEXPCOMMAND_H
