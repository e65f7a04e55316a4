#ifndef LINESTYLECOMMAND_H
#define LINESTYLECOMMAND_H

#include "PropertyCommand.h"
#include <Qt>

// The pen style of a line or frame; nothing for other kinds.
class LineStyleCommand : public PropertyCommand<ControlObjPrototype, Qt::PenStyle>
{
public:
    LineStyleCommand(ControlObjPrototype *obj, Qt::PenStyle oldValue, Qt::PenStyle newValue,
                     QUndoCommand *parent = nullptr);
};

#endif // LINESTYLECOMMAND_H
