#ifndef BCHASREADABLETEXTCOMMAND_H
#define BCHASREADABLETEXTCOMMAND_H

#include "ControlObjBarcode.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether the human-readable text is drawn.
class BcHasReadableTextCommand : public UndoCommandPrototype
{
public:
    BcHasReadableTextCommand(ControlObjBarcode *obj, bool oldValue, bool newValue,
                             ControlManage *manage, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    ControlObjBarcode *m_kindObj;
    ControlManage *m_manage;
    bool m_oldValue;
    bool m_newValue;
};

#endif // BCHASREADABLETEXTCOMMAND_H
