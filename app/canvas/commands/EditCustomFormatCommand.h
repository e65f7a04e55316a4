/*
 * Declares the custom-format undo step as a PropertyCommand over QString.
 */
#ifndef EDITCUSTOMFORMATCOMMAND_H
#define EDITCUSTOMFORMATCOMMAND_H

#include "ControlObjEdit.h"
#include "PropertyCommand.h"

// The number pattern of the customised format.
class EditCustomFormatCommand : public PropertyCommand<ControlObjEdit, QString>
{
public:
    // Takes the old and new pattern, unchecked; no ControlManage is taken.
    EditCustomFormatCommand(ControlObjEdit *obj, const QString &oldValue, const QString &newValue,
                            QUndoCommand *parent = nullptr);
};

#endif // EDITCUSTOMFORMATCOMMAND_H
