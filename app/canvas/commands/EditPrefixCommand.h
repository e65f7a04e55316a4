#ifndef EDITPREFIXCOMMAND_H
#define EDITPREFIXCOMMAND_H

#include "ControlObjText.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The text drawn before the value.
class EditPrefixCommand : public UndoCommandPrototype
{
public:
    EditPrefixCommand(ControlObjText *obj, const QString &oldValue, const QString &newValue,
                      QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const QString &value);

    ControlObjText *m_kindObj;
    QString m_oldValue;
    QString m_newValue;
};

#endif // EDITPREFIXCOMMAND_H
