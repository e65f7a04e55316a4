#ifndef DTISSHOWSEPERATORCOMMAND_H
#define DTISSHOWSEPERATORCOMMAND_H

#include "ControlObjDatetime.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether the separators are shown.
class DTIsShowSeperatorCommand : public UndoCommandPrototype
{
public:
    DTIsShowSeperatorCommand(ControlObjDatetime *obj, bool oldValue, bool newValue,
                             ControlManage *manage, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    ControlObjDatetime *m_kindObj;
    ControlManage *m_manage;
    bool m_oldValue;
    bool m_newValue;
};

#endif // DTISSHOWSEPERATORCOMMAND_H
