#ifndef CHECKSTYLECOMMAND_H
#define CHECKSTYLECOMMAND_H

#include "ControlObjCheckBox.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The look of the check mark.
class CheckStyleCommand : public UndoCommandPrototype
{
public:
    CheckStyleCommand(ControlObjCheckBox *obj, const Check_Style &oldValue,
                      const Check_Style &newValue, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const Check_Style &value);

    ControlObjCheckBox *m_kindObj;
    Check_Style m_oldValue;
    Check_Style m_newValue;
};

#endif // CHECKSTYLECOMMAND_H
