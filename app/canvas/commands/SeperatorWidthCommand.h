#ifndef SEPERATORWIDTHCOMMAND_H
#define SEPERATORWIDTHCOMMAND_H

#include "ControlObjSeperateEdit.h"
#include "PropertyCommand.h"

// The width of the gap between cells in millimetres.
class SeperatorWidthCommand : public PropertyCommand<ControlObjSeperateEdit, double>
{
public:
    SeperatorWidthCommand(ControlObjSeperateEdit *obj, double oldValue, double newValue,
                          ControlManage *manage, QUndoCommand *parent = nullptr);
};

#endif // SEPERATORWIDTHCOMMAND_H
