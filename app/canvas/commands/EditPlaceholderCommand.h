#ifndef EDITPLACEHOLDERCOMMAND_H
#define EDITPLACEHOLDERCOMMAND_H

#include "ControlObjEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The hint shown in an empty edit box.
class EditPlaceholderCommand : public UndoCommandPrototype
{
public:
    EditPlaceholderCommand(ControlObjEdit *obj, const QString &oldValue, const QString &newValue,
                           QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const QString &value);

    ControlObjEdit *m_kindObj;
    QString m_oldValue;
    QString m_newValue;
};

#endif // EDITPLACEHOLDERCOMMAND_H
