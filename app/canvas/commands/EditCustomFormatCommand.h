#ifndef EDITCUSTOMFORMATCOMMAND_H
#define EDITCUSTOMFORMATCOMMAND_H

#include "ControlObjEdit.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The number pattern of the customised format.
class EditCustomFormatCommand : public UndoCommandPrototype
{
public:
    EditCustomFormatCommand(ControlObjEdit *obj, const QString &oldValue, const QString &newValue,
                            QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const QString &value);

    ControlObjEdit *m_kindObj;
    QString m_oldValue;
    QString m_newValue;
};

#endif // EDITCUSTOMFORMATCOMMAND_H
