/*
 * Label object built on ControlObjEdit: a mouse press goes straight to ControlObjText, and each
 * new preset also becomes the shown content.
 */
#include "ControlObjLabel.h"

ControlObjLabel::ControlObjLabel(QGraphicsItem *parent) : ControlObjEdit(parent)
{
    m_objType = OBJ_LABEL;
}

void ControlObjLabel::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    ControlObjText::mousePressEvent(event);
}

void ControlObjLabel::setPresetData(const QVariant &data)
{
    ControlObjEdit::setPresetData(data);
    setContentData(data);
}
