/*
 * Edits a non-line object's position and size in millimetres through four spin boxes. setObj
 * serves only objects that are not lines, and refills the boxes whenever the object's bounds
 * change. Any box change writes all four values back as one geometry step tied to that box's edit.
 */
#include "PositionSection.h"

#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "PositionEditing.h"

#include <QDoubleSpinBox>

PositionSection::PositionSection(const QString &title, QWidget *parent)
    : SectionPrototype(title, parent)
{
    addDoubleSpinBoxRow(tr("X"), m_x);
    addDoubleSpinBoxRow(tr("Y"), m_y);
    addDoubleSpinBoxRow(tr("Width"), m_width);
    addDoubleSpinBoxRow(tr("Height"), m_height);
    // X and Y may go down to -1000; width and height cannot go below 0.
    PositionEditing::setUpSpinBox(m_x, -1000);
    PositionEditing::setUpSpinBox(m_y, -1000);
    PositionEditing::setUpSpinBox(m_width, 0);
    PositionEditing::setUpSpinBox(m_height, 0);
    for (QDoubleSpinBox *spin : {m_x, m_y, m_width, m_height})
        connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &PositionSection::syncObjPos);
}

void PositionSection::setObj(ControlObjPrototype *obj)
{
    setObjFollowingBounds(obj, obj && obj->objType() != OBJ_LINE,
                          [this] { syncPositionParamFromObj(); });
}

void PositionSection::blockEditorSignals(bool block)
{
    for (QDoubleSpinBox *spin : {m_x, m_y, m_width, m_height})
        spin->blockSignals(block);
}

void PositionSection::syncPositionParamFromObj()
{
    ControlObjPrototype *object = obj();
    if (!object || !controlManage())
        return;
    controlManage()->syncObjPhyRect(object);
    const QRectF mm = object->phyRect();
    // Blocked so the refill does not run syncObjPos and push a step.
    blockEditorSignals(true);
    m_x->setValue(mm.left());
    m_y->setValue(mm.top());
    m_width->setValue(mm.width());
    m_height->setValue(mm.height());
    // A proportional object's height follows its width, so its box is greyed.
    m_height->setEnabled(!object->isProportional());
    blockEditorSignals(false);
}

void PositionSection::syncObjPos()
{
    ControlObjPrototype *object = obj();
    if (!object || !controlManage())
        return;
    const double width = m_width->value();
    // Proportional objects stay square: width 20 gives 20 × 20.
    const double height = object->isProportional() ? width : m_height->value();
    // The geometry step does not refill the section: the greyed height of a
    // proportional object follows its width here.
    if (object->isProportional()) {
        const QSignalBlocker blocker(m_height);
        m_height->setValue(height);
    }
    // sender() is the box that changed, so each push joins that box's current edit.
    PositionEditing::applyRect(controlManage(), object,
                               QRectF(m_x->value(), m_y->value(), width, height),
                               editOf(qobject_cast<QAbstractSpinBox *>(sender())));
}
