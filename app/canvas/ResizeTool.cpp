/*
 * Drives a resize from the handle that the select tool reports. onResizeTargetChanged records the
 * object, its handle and its rectangle before the drag, and sets the view's cursor. Each mouse
 * move resizes the object toward the pointer. The release writes the item's geometry back to the
 * object, pushes one GeometeryCommand if the rectangle changed, then clears the target and
 * restores the arrow cursor.
 */
#include "ResizeTool.h"

#include "CanvasGeometry.h"
#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "GeometeryCommand.h"
#include "GraphicsScene.h"

#include <QGraphicsSceneMouseEvent>

namespace {

// Corner handles get the diagonal cursor that runs the same way and edge handles get the vertical
// or horizontal one; HANDLE_NONE and any other value fall back to the arrow.
Qt::CursorShape cursorFor(HandleDirect handle)
{
    switch (handle) {
    case HANDLE_TOP_LEFT:
    case HANDLE_BOTTOM_RIGHT:
        return Qt::SizeFDiagCursor;
    case HANDLE_TOP:
    case HANDLE_BOTTOM:
        return Qt::SizeVerCursor;
    case HANDLE_TOP_RIGHT:
    case HANDLE_BOTTOM_LEFT:
        return Qt::SizeBDiagCursor;
    case HANDLE_RIGHT:
    case HANDLE_LEFT:
        return Qt::SizeHorCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

ResizeTool::ResizeTool(GraphicsScene *scene) : AbstractMouseTool(scene) {}

void ResizeTool::onResizeTargetChanged(ControlObjPrototype *obj, HandleDirect handle)
{
    m_handle = handle;
    m_target = obj;
    if (obj)
        m_oldPhyRect = obj->phyRect();
    emit m_scene->switchViewCursor(QCursor(cursorFor(handle)));
}

void ResizeTool::mousePress(QGraphicsSceneMouseEvent *event)
{
    Q_UNUSED(event)
}

void ResizeTool::mouseMove(QGraphicsSceneMouseEvent *event)
{
    if (!m_target || m_handle == HANDLE_NONE)
        return;
    // Lines take the raw pointer position; other objects take it through clampToMinSize for the
    // active handle.
    const QPointF point = m_target->objType() == OBJ_LINE
                              ? event->scenePos()
                              : clampToMinSize(m_target, event->scenePos(), m_handle);
    m_target->resize(m_handle, point);
    m_scene->update();
}

void ResizeTool::mouseRelease(QGraphicsSceneMouseEvent *event)
{
    Q_UNUSED(event)
    if (m_target) {
        m_scene->syncPhyFromItem(m_target);
        // The comparison comes after the sync, so a click without a drag pushes no undo step.
        if (!isSameRect(m_target->phyRect(), m_oldPhyRect)) {
            ControlManage *manage = m_scene->controlManage();
            manage->pushUndoCommand(new GeometeryCommand(m_target, m_oldPhyRect, manage));
        }
    }
    m_target = nullptr;
    m_handle = HANDLE_NONE;
    emit m_scene->switchViewCursor(QCursor(Qt::ArrowCursor));
}
