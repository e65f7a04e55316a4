#ifndef PRESETDATACOMMAND_H
#define PRESETDATACOMMAND_H

#include "ControlObjPrototype.h"
#include "PropertyCommand.h"

// The preset value given at design time.
class PresetDataCommand : public PropertyCommand<ControlObjPrototype, QVariant>
{
public:
    PresetDataCommand(ControlObjPrototype *obj, const QVariant &oldValue, const QVariant &newValue,
                      QUndoCommand *parent = nullptr);
};

#endif // PRESETDATACOMMAND_H
