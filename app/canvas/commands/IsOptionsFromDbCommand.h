#ifndef ISOPTIONSFROMDBCOMMAND_H
#define ISOPTIONSFROMDBCOMMAND_H

#include "ControlObjCombx.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// Whether the options come from a bound column.
class IsOptionsFromDbCommand : public UndoCommandPrototype
{
public:
    IsOptionsFromDbCommand(ControlObjCombx *obj, bool oldValue, bool newValue,
                           QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(bool value);

    ControlObjCombx *m_kindObj;
    bool m_oldValue;
    bool m_newValue;
};

#endif // ISOPTIONSFROMDBCOMMAND_H
