#ifndef POSITIONEDITING_H
#define POSITIONEDITING_H

#include <QRectF>

class ControlManage;
class ControlObjPrototype;
class QDoubleSpinBox;
class QObject;

// Steps the two position sections share.
namespace PositionEditing {

// A millimetre spin box: range, step 0.1 and the " mm" suffix.
void setUpSpinBox(QDoubleSpinBox *spinBox, double minimum);

// Sets the rectangle on the object and pushes its geometry step, a step of
// the given edit of a number box (see UndoCommandPrototype::joinEdit), with
// the object's signals blocked, so the step does not refill the section.
void applyRect(ControlManage *manage, ControlObjPrototype *obj, const QRectF &rect, int edit);

} // namespace PositionEditing

#endif // POSITIONEDITING_H
