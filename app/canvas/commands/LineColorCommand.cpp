/*
 * Applies a colour only to line and rectangle objects; for any other kind, undo and redo change
 * nothing.
 */
#include "LineColorCommand.h"

#include "ControlObjLine.h"
#include "ControlObjRect.h"

namespace {
void applyLineColor(ControlObjPrototype *obj, const uint &rgb)
{
    // The static_cast is valid only because objType names the object's real class.
    if (obj->objType() == OBJ_LINE)
        static_cast<ControlObjLine *>(obj)->setLineColor(rgb);
    else if (obj->objType() == OBJ_RECT)
        static_cast<ControlObjRect *>(obj)->setLineColor(rgb);
}
} // namespace

LineColorCommand::LineColorCommand(ControlObjPrototype *obj, uint oldValue, uint newValue,
                                   QUndoCommand *parent)
    : PropertyCommand(obj, oldValue, newValue, applyLineColor, parent)
{}
