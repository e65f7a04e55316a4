#ifndef PICFILLMODECOMMAND_H
#define PICFILLMODECOMMAND_H

#include "ControlObjPicture.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// How the picture fills its object.
class PicFillModeCommand : public UndoCommandPrototype
{
public:
    PicFillModeCommand(ControlObjPicture *obj, const Picture_Fill_Mode &oldValue,
                       const Picture_Fill_Mode &newValue, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const Picture_Fill_Mode &value);

    ControlObjPicture *m_kindObj;
    Picture_Fill_Mode m_oldValue;
    Picture_Fill_Mode m_newValue;
};

#endif // PICFILLMODECOMMAND_H
