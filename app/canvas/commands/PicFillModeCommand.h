/*
 * Declares the undoable change of a picture object's Picture_Fill_Mode.
 */
#ifndef PICFILLMODECOMMAND_H
#define PICFILLMODECOMMAND_H

#include "ControlObjPicture.h"
#include "PropertyCommand.h"

// How the picture fills its object.
class PicFillModeCommand : public PropertyCommand<ControlObjPicture, Picture_Fill_Mode>
{
public:
    // Takes no registry, so a new mode does not trigger a geometry resync.
    PicFillModeCommand(ControlObjPicture *obj, const Picture_Fill_Mode &oldValue,
                       const Picture_Fill_Mode &newValue, QUndoCommand *parent = nullptr);
};

#endif // PICFILLMODECOMMAND_H
