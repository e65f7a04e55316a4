/*
 * Applies a pen style only to lines and rectangles; other kinds make undo and redo no-ops.
 */
#include "LineStyleCommand.h"

#include "ControlObjLine.h"
#include "ControlObjRect.h"

namespace {
void applyLineStyle(ControlObjPrototype *obj, const Qt::PenStyle &style)
{
    // The cast is chosen by objType, which must match the concrete class.
    if (obj->objType() == OBJ_LINE)
        static_cast<ControlObjLine *>(obj)->setLineStyle(style);
    else if (obj->objType() == OBJ_RECT)
        static_cast<ControlObjRect *>(obj)->setLineStyle(style);
}
} // namespace

LineStyleCommand::LineStyleCommand(ControlObjPrototype *obj, Qt::PenStyle oldValue,
                                   Qt::PenStyle newValue, QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, applyLineStyle, parent)
{}
