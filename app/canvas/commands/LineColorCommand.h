#ifndef LINECOLORCOMMAND_H
#define LINECOLORCOMMAND_H

#include "UndoCommandPrototype.h"

// The line colour (RGB) of a line or frame; nothing for other kinds.
class LineColorCommand : public UndoCommandPrototype
{
public:
    LineColorCommand(ControlObjPrototype *obj, uint oldValue, uint newValue,
                     QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(uint value);

    uint m_oldValue;
    uint m_newValue;
};

#endif // LINECOLORCOMMAND_H
