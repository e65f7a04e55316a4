/*
 * Helpers the position sections share: setting up a millimetre spin box, and applying a rectangle
 * as one undo step joined to a number box's edit.
 */
#include "PositionEditing.h"

#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "GeometeryCommand.h"

#include <QDoubleSpinBox>

namespace PositionEditing {

void setUpSpinBox(QDoubleSpinBox *spinBox, double minimum)
{
    spinBox->setRange(minimum, 1000);
    spinBox->setSingleStep(0.1);
    spinBox->setSuffix(QStringLiteral(" mm"));
}

void applyRect(ControlManage *manage, ControlObjPrototype *obj, const QRectF &rect, int edit)
{
    // Read before setPhyRect, so the step holds the rectangle to restore.
    const QRectF oldRect = obj->phyRect();
    obj->setPhyRect(rect);
    const bool wasBlocked = obj->blockSignals(true);
    auto *command = new GeometeryCommand(obj, oldRect, manage);
    command->joinEdit(edit);
    manage->pushUndoCommand(command);
    obj->blockSignals(wasBlocked);
}

} // namespace PositionEditing
