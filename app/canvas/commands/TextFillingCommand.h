#ifndef TEXTFILLINGCOMMAND_H
#define TEXTFILLINGCOMMAND_H

#include "ControlObjText.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// How a text that does not fit is fitted.
class TextFillingCommand : public UndoCommandPrototype
{
public:
    TextFillingCommand(ControlObjText *obj, const Text_Filling_Rule &oldValue,
                       const Text_Filling_Rule &newValue, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(const Text_Filling_Rule &value);

    ControlObjText *m_kindObj;
    Text_Filling_Rule m_oldValue;
    Text_Filling_Rule m_newValue;
};

#endif // TEXTFILLINGCOMMAND_H
