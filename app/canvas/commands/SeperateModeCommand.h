#ifndef SEPERATEMODECOMMAND_H
#define SEPERATEMODECOMMAND_H

#include "ControlObjSeperateEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// What a separated digit box holds.
class SeperateModeCommand : public UndoCommandPrototype
{
public:
    SeperateModeCommand(ControlObjSeperateEdit *obj, const SeperateMode &oldValue,
                        const SeperateMode &newValue, ControlManage *manage,
                        QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const SeperateMode &value);

    ControlObjSeperateEdit *m_kindObj;
    ControlManage *m_manage;
    SeperateMode m_oldValue;
    SeperateMode m_newValue;
};

#endif // SEPERATEMODECOMMAND_H
