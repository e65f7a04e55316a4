/*
 * Declares the undoable change of a text object's horizontal alignment flags.
 */
#ifndef HORALIGNCOMMAND_H
#define HORALIGNCOMMAND_H

#include "ControlObjText.h"
#include "PropertyCommand.h"

// Horizontal text alignment.
class HorAlignCommand : public PropertyCommand<ControlObjText, Qt::Alignment>
{
public:
    // Takes no registry, so alignment changes skip geometry resync.
    HorAlignCommand(ControlObjText *obj, const Qt::Alignment &oldValue,
                    const Qt::Alignment &newValue, QUndoCommand *parent = nullptr);
};

#endif // HORALIGNCOMMAND_H
