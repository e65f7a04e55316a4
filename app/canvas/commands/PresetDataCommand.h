#ifndef PRESETDATACOMMAND_H
#define PRESETDATACOMMAND_H

#include "ControlObjPrototype.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The preset value given at design time.
class PresetDataCommand : public UndoCommandPrototype
{
public:
    PresetDataCommand(ControlObjPrototype *obj, const QVariant &oldValue, const QVariant &newValue,
                      QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const QVariant &value);

    QVariant m_oldValue;
    QVariant m_newValue;
};

#endif // PRESETDATACOMMAND_H
