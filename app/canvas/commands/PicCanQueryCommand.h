#ifndef PICCANQUERYCOMMAND_H
#define PICCANQUERYCOMMAND_H

#include "ControlObjPicture.h"
#include "PropertyCommand.h"

// Whether the picture can be chosen when filling in.
class PicCanQueryCommand : public PropertyCommand<ControlObjPicture, bool>
{
public:
    PicCanQueryCommand(ControlObjPicture *obj, bool oldValue, bool newValue,
                       QUndoCommand *parent = nullptr);
};

#endif // PICCANQUERYCOMMAND_H
