/*
 * Press asks the factory for an object of the chosen kind, adds it to the registry as one undo
 * step, places it at the press point and selects it. Each move drags its bottom-right handle to
 * the pointer. Release syncs its physical rectangle from the item, clears the target and leaves
 * create mode.
 */
#include "CreateTool.h"

#include "ControlFactory.h"
#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "GraphicsScene.h"

#include <QGraphicsSceneMouseEvent>

CreateTool::CreateTool(GraphicsScene *scene) : AbstractMouseTool(scene) {}

void CreateTool::mousePress(QGraphicsSceneMouseEvent *event)
{
    m_scene->clearSelection();
    m_target = ControlFactory::factory(ObjType(m_createType));
    // A kind the factory does not build makes no object; move then only sets the cross cursor, and
    // release still ends create mode.
    if (!m_target)
        return;
    m_target->setPaintMode(PAINT_DESIGN);
    m_scene->controlManage()->addObjWithUndo(m_target);
    m_target->setObjPos(event->scenePos());
    m_target->setSelected(true);
}

void CreateTool::mouseMove(QGraphicsSceneMouseEvent *event)
{
    if (m_target) {
        // A line may end anywhere, even above or left of its start; other kinds pass the point
        // through clampToMinSize first.
        const QPointF point =
            m_target->objType() == OBJ_LINE
                ? event->scenePos()
                : clampToMinSize(m_target, event->scenePos(), HANDLE_BOTTOM_RIGHT);
        m_target->resize(HANDLE_BOTTOM_RIGHT, point);
    }
    emit m_scene->switchViewCursor(QCursor(Qt::CrossCursor));
}

void CreateTool::mouseRelease(QGraphicsSceneMouseEvent *event)
{
    if (m_target)
        m_scene->syncPhyFromItem(m_target);
    m_target = nullptr;
    emit m_scene->createModeExit();
    emit m_scene->switchViewCursor(QCursor(Qt::ArrowCursor));
    m_scene->defaultMouseEvent(event);
}
