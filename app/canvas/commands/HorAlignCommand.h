#ifndef HORALIGNCOMMAND_H
#define HORALIGNCOMMAND_H

#include "ControlObjText.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Horizontal text alignment.
class HorAlignCommand : public UndoCommandPrototype
{
public:
    HorAlignCommand(ControlObjText *obj, const Qt::Alignment &oldValue,
                    const Qt::Alignment &newValue, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const Qt::Alignment &value);

    ControlObjText *m_kindObj;
    Qt::Alignment m_oldValue;
    Qt::Alignment m_newValue;
};

#endif // HORALIGNCOMMAND_H
