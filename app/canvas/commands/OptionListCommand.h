/*
 * Declares the undoable change of a combo box's whole option list.
 */
#ifndef OPTIONLISTCOMMAND_H
#define OPTIONLISTCOMMAND_H

#include "ControlObjCombx.h"
#include "PropertyCommand.h"

// The options of a combo box.
class OptionListCommand : public PropertyCommand<ControlObjCombx, QStringList>
{
public:
    // Both lists are stored whole, so undo restores every entry at once.
    OptionListCommand(ControlObjCombx *obj, const QStringList &oldValue,
                      const QStringList &newValue, QUndoCommand *parent = nullptr);
};

#endif // OPTIONLISTCOMMAND_H
