/*
 * Declares the undoable change of a text object's vertical alignment flags.
 */
#ifndef VERALIGNCOMMAND_H
#define VERALIGNCOMMAND_H

#include "ControlObjText.h"
#include "PropertyCommand.h"

// Vertical text alignment.
class VerAlignCommand : public PropertyCommand<ControlObjText, Qt::Alignment>
{
public:
    // Takes no registry, so alignment changes skip geometry resync.
    VerAlignCommand(ControlObjText *obj, const Qt::Alignment &oldValue,
                    const Qt::Alignment &newValue, QUndoCommand *parent = nullptr);
};

#endif // VERALIGNCOMMAND_H
