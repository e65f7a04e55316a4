/*
 * Wraps Qt's default scene mouse handling. A press remembers the single selected object and its
 * rectangle. A move reports through resizeTargetChanged which handle of the lone selected object
 * is under the pointer, but only while no button is held. A release writes the dragged geometry
 * back and pushes one undo step per moved object before the default release handling runs;
 * ResizeTool receives the signal.
 */
#include "SelectTool.h"

#include "CanvasGeometry.h"
#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "GeometeryCommand.h"
#include "GraphicsScene.h"

#include <QGraphicsSceneMouseEvent>

SelectTool::SelectTool(GraphicsScene *scene) : AbstractMouseTool(scene) {}

void SelectTool::mousePress(QGraphicsSceneMouseEvent *event)
{
    // The default handling runs first, so the selection read next already includes an object this
    // click just selected.
    m_scene->defaultMouseEvent(event);
    m_isPressed = true;
    m_pressedObj = nullptr;
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.size() == 1) {
        m_pressedObj = controlObjOf(selected.first());
        if (m_pressedObj)
            m_oldPhyRect = m_pressedObj->phyRect();
    }
}

void SelectTool::mouseMove(QGraphicsSceneMouseEvent *event)
{
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    ControlObjPrototype *only = selected.size() == 1 ? controlObjOf(selected.first()) : nullptr;
    // The target is cleared during a press and whenever zero or several objects are selected, so a
    // drag of those never becomes a resize.
    if (only && !m_isPressed)
        emit resizeTargetChanged(only, only->hitTest(event->scenePos()));
    else
        emit resizeTargetChanged(nullptr, HANDLE_NONE);
    m_scene->defaultMouseEvent(event);
}

void SelectTool::mouseRelease(QGraphicsSceneMouseEvent *event)
{
    commitMoves();
    m_scene->defaultMouseEvent(event);
    m_isPressed = false;
    m_pressedObj = nullptr;
}

void SelectTool::commitMoves()
{
    ControlManage *manage = m_scene->controlManage();
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    // A single object is compared with the rectangle saved at the press. With several selected,
    // each is compared with its own physical rectangle read just before its sync, which still
    // holds the value from before the drag.
    if (selected.size() < 2) {
        if (!m_pressedObj)
            return;
        m_scene->syncPhyFromItem(m_pressedObj);
        if (!isSameRect(m_pressedObj->phyRect(), m_oldPhyRect))
            manage->pushUndoCommand(new GeometeryCommand(m_pressedObj, m_oldPhyRect, manage));
        return;
    }
    for (QGraphicsItem *item : selected) {
        ControlObjPrototype *obj = controlObjOf(item);
        if (!obj)
            continue;
        const QRectF before = obj->phyRect();
        m_scene->syncPhyFromItem(obj);
        if (!isSameRect(obj->phyRect(), before))
            manage->pushUndoCommand(new GeometeryCommand(obj, before, manage));
    }
}
