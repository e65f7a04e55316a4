#ifndef VERALIGNCOMMAND_H
#define VERALIGNCOMMAND_H

#include "ControlObjText.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Vertical text alignment.
class VerAlignCommand : public UndoCommandPrototype
{
public:
    VerAlignCommand(ControlObjText *obj, const Qt::Alignment &oldValue,
                    const Qt::Alignment &newValue, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const Qt::Alignment &value);

    ControlObjText *m_kindObj;
    Qt::Alignment m_oldValue;
    Qt::Alignment m_newValue;
};

#endif // VERALIGNCOMMAND_H
