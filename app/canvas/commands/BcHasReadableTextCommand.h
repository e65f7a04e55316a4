/*
 * Declares the readable-text undo step as a PropertyCommand over a bool.
 */
#ifndef BCHASREADABLETEXTCOMMAND_H
#define BCHASREADABLETEXTCOMMAND_H

#include "ControlObjBarcode.h"
#include "PropertyCommand.h"

// Whether the human-readable text is drawn.
class BcHasReadableTextCommand : public PropertyCommand<ControlObjBarcode, bool>
{
public:
    // Takes the flag before and after the edit, plus a ControlManage.
    BcHasReadableTextCommand(ControlObjBarcode *obj, bool oldValue, bool newValue,
                             ControlManage *manage, QUndoCommand *parent = nullptr);
};

#endif // BCHASREADABLETEXTCOMMAND_H
