#ifndef EDITUSRREGEXPCOMMAND_H
#define EDITUSRREGEXPCOMMAND_H

#include "ControlObjEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The user's own input pattern.
class EditUsrRegExpCommand : public UndoCommandPrototype
{
public:
    EditUsrRegExpCommand(ControlObjEdit *obj, const QString &oldValue, const QString &newValue,
                         QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const QString &value);

    ControlObjEdit *m_kindObj;
    QString m_oldValue;
    QString m_newValue;
};

#endif // EDITUSRREGEXPCOMMAND_H
