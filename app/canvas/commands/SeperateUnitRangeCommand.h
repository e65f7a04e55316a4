#ifndef SEPERATEUNITRANGECOMMAND_H
#define SEPERATEUNITRANGECOMMAND_H

#include "ControlObjSeperateEdit.h"
#include "PropertyCommand.h"

// The unit places a monetary separated box covers.
class SeperateUnitRangeCommand : public PropertyCommand<ControlObjSeperateEdit, _UnitRange>
{
public:
    SeperateUnitRangeCommand(ControlObjSeperateEdit *obj, const _UnitRange &oldValue,
                             const _UnitRange &newValue, QUndoCommand *parent = nullptr);
};

#endif // SEPERATEUNITRANGECOMMAND_H
