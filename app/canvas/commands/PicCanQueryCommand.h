#ifndef PICCANQUERYCOMMAND_H
#define PICCANQUERYCOMMAND_H

#include "ControlObjPicture.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether the picture can be chosen when filling in.
class PicCanQueryCommand : public UndoCommandPrototype
{
public:
    PicCanQueryCommand(ControlObjPicture *obj, bool oldValue, bool newValue,
                       QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    ControlObjPicture *m_kindObj;
    bool m_oldValue;
    bool m_newValue;
};

#endif // PICCANQUERYCOMMAND_H
