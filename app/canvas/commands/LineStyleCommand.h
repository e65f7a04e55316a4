#ifndef LINESTYLECOMMAND_H
#define LINESTYLECOMMAND_H

#include "UndoCommandPrototype.h"
#include <Qt>

// The pen style of a line or frame; nothing for other kinds.
class LineStyleCommand : public UndoCommandPrototype
{
public:
    LineStyleCommand(ControlObjPrototype *obj, Qt::PenStyle oldValue, Qt::PenStyle newValue,
                     QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void apply(Qt::PenStyle value);

    Qt::PenStyle m_oldValue;
    Qt::PenStyle m_newValue;
};

#endif // LINESTYLECOMMAND_H
