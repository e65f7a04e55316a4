#ifndef OPTIONLISTCOMMAND_H
#define OPTIONLISTCOMMAND_H

#include "ControlObjCombx.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The options of a combo box.
class OptionListCommand : public UndoCommandPrototype
{
public:
    OptionListCommand(ControlObjCombx *obj, const QStringList &oldValue,
                      const QStringList &newValue, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const QStringList &value);

    ControlObjCombx *m_kindObj;
    QStringList m_oldValue;
    QStringList m_newValue;
};

#endif // OPTIONLISTCOMMAND_H
