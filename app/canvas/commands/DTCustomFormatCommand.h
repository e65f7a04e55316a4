/*
 * Declares the custom date-format undo step as a PropertyCommand over QString.
 */
#ifndef DTCUSTOMFORMATCOMMAND_H
#define DTCUSTOMFORMATCOMMAND_H

#include "ControlObjDatetime.h"
#include "PropertyCommand.h"

// The user's own date format.
class DTCustomFormatCommand : public PropertyCommand<ControlObjDatetime, QString>
{
public:
    // Takes the old and new format string, unchecked; no ControlManage is taken.
    DTCustomFormatCommand(ControlObjDatetime *obj, const QString &oldValue, const QString &newValue,
                          QUndoCommand *parent = nullptr);
};

#endif // DTCUSTOMFORMATCOMMAND_H
