/*
 * Edits a line's two end points through four spin boxes. Filling from the object runs with signals
 * blocked; any spin box change rebuilds the line's rectangle from all four values and hands it to
 * PositionEditing.
 */
#include "LinePositionSection.h"

#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "PositionEditing.h"

#include <QDoubleSpinBox>

LinePositionSection::LinePositionSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{
    addDoubleSpinBoxRow(tr("X1"), m_x1);
    addDoubleSpinBoxRow(tr("Y1"), m_y1);
    addDoubleSpinBoxRow(tr("X2"), m_x2);
    addDoubleSpinBoxRow(tr("Y2"), m_y2);
    // All four boxes share one set-up and one handler, so editing any end point resends the whole
    // rectangle.
    for (QDoubleSpinBox *spin : {m_x1, m_y1, m_x2, m_y2}) {
        PositionEditing::setUpSpinBox(spin, -1000);
        connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &LinePositionSection::syncObjPos);
    }
}

void LinePositionSection::setObj(ControlObjPrototype *obj)
{
    // The second argument is true only for line objects; the callback refills the boxes from the
    // object.
    setObjFollowingBounds(obj, obj && obj->objType() == OBJ_LINE,
                          [this] { syncPositionParamFromObj(); });
}

void LinePositionSection::blockEditorSignals(bool block)
{
    for (QDoubleSpinBox *spin : {m_x1, m_y1, m_x2, m_y2})
        spin->blockSignals(block);
}

void LinePositionSection::syncPositionParamFromObj()
{
    ControlObjPrototype *object = obj();
    if (!object || !controlManage())
        return;
    // The registry updates the object's millimetre rectangle before it is read below.
    controlManage()->syncObjPhyRect(object);
    const QRectF mm = object->phyRect();
    blockEditorSignals(true);
    m_x1->setValue(mm.x());
    m_y1->setValue(mm.y());
    // The second end point is start plus signed size: a rectangle (10, 20, -5, 3) gives X2 5 and
    // Y2 23.
    m_x2->setValue(mm.x() + mm.width());
    m_y2->setValue(mm.y() + mm.height());
    blockEditorSignals(false);
}

void LinePositionSection::syncObjPos()
{
    ControlObjPrototype *object = obj();
    if (!object || !controlManage())
        return;
    const double x1 = m_x1->value();
    const double y1 = m_y1->value();
    // Sizes are differences, so X1 10 and X2 5 give width -5; the sender is the spin box that
    // changed, or null when this runs as a plain call.
    PositionEditing::applyRect(controlManage(), object,
                               QRectF(x1, y1, m_x2->value() - x1, m_y2->value() - y1),
                               editOf(qobject_cast<QAbstractSpinBox *>(sender())));
}
