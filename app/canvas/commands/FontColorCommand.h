#ifndef FONTCOLORCOMMAND_H
#define FONTCOLORCOMMAND_H

#include "ControlObjText.h"
#include "UndoCommandPrototype.h"

class ControlManage;

// The text colour (RGB).
class FontColorCommand : public UndoCommandPrototype
{
public:
    FontColorCommand(ControlObjText *obj, uint oldValue, uint newValue,
                     QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(uint value);

    ControlObjText *m_kindObj;
    uint m_oldValue;
    uint m_newValue;
};

#endif // FONTCOLORCOMMAND_H
