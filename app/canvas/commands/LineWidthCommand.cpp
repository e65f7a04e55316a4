/*
 * Sets the physical width of a line or rectangle, then has the captured registry recompute its
 * pixel width; other kinds return untouched.
 */
#include "LineWidthCommand.h"

#include "ControlObjLine.h"
#include "ControlObjRect.h"

// The pen's width in pixels follows from the registry's scale, not the
// object's geometry.
LineWidthCommand::LineWidthCommand(ControlObjPrototype *obj, double oldValue, double newValue,
                                   ControlManage *manage, QUndoCommand *parent)
    : PropertyCommand(
          obj, oldValue, newValue,
          [manage](ControlObjPrototype *o, const double &width) {
              if (o->objType() == OBJ_LINE)
                  static_cast<ControlObjLine *>(o)->setLineWidthPhy(width);
              else if (o->objType() == OBJ_RECT)
                  static_cast<ControlObjRect *>(o)->setLineWidthPhy(width);
              else
                  return;
              // This is the only sync here, because the base gets no registry and so skips
              // syncGeometryFromPhy; manage must outlive the command.
              manage->syncLineWidthPix(o);
          },
          parent)
{}
