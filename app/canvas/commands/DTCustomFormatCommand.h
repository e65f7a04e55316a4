#ifndef DTCUSTOMFORMATCOMMAND_H
#define DTCUSTOMFORMATCOMMAND_H

#include "ControlObjDatetime.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The user's own date format.
class DTCustomFormatCommand : public UndoCommandPrototype
{
public:
    DTCustomFormatCommand(ControlObjDatetime *obj, const QString &oldValue, const QString &newValue,
                          QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const QString &value);

    ControlObjDatetime *m_kindObj;
    QString m_oldValue;
    QString m_newValue;
};

#endif // DTCUSTOMFORMATCOMMAND_H
