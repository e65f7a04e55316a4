/*
 * Declares the check-style undo step as a PropertyCommand over Check_Style.
 */
#ifndef CHECKSTYLECOMMAND_H
#define CHECKSTYLECOMMAND_H

#include "ControlObjCheckBox.h"
#include "PropertyCommand.h"

// The look of the check mark.
class CheckStyleCommand : public PropertyCommand<ControlObjCheckBox, Check_Style>
{
public:
    // Takes both styles; unlike the barcode steps, no ControlManage.
    CheckStyleCommand(ControlObjCheckBox *obj, const Check_Style &oldValue,
                      const Check_Style &newValue, QUndoCommand *parent = nullptr);
};

#endif // CHECKSTYLECOMMAND_H
