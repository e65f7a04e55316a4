/*
 * Gives mouse tools a base whose press, move and release handlers do nothing, so a tool overrides
 * only the events it needs, and a shared clamp for resize handles.
 */
#include "AbstractMouseTool.h"

#include "ControlObjPrototype.h"
#include "GraphicsScene.h"

namespace {

const double MinSize = 10;

} // namespace

AbstractMouseTool::AbstractMouseTool(GraphicsScene *scene) : QObject(scene), m_scene(scene) {}

void AbstractMouseTool::mousePress(QGraphicsSceneMouseEvent *event)
{
    Q_UNUSED(event)
}

void AbstractMouseTool::mouseMove(QGraphicsSceneMouseEvent *event)
{
    Q_UNUSED(event)
}

void AbstractMouseTool::mouseRelease(QGraphicsSceneMouseEvent *event)
{
    Q_UNUSED(event)
}

// Each side flag holds its coordinate at least MinSize from the opposite edge of the object's
// scene bounds, and corner handles set two flags. Example: an object spanning x 100 to 200,
// dragged by a left handle to x 195, gives x = min(195, 190) = 190.
QPointF AbstractMouseTool::clampToMinSize(const ControlObjPrototype *obj, const QPointF &point,
                                          HandleDirect handle)
{
    const QRectF r = obj->sceneBoundingRect();
    double x = point.x();
    double y = point.y();
    const bool left =
        handle == HANDLE_TOP_LEFT || handle == HANDLE_BOTTOM_LEFT || handle == HANDLE_LEFT;
    const bool right =
        handle == HANDLE_TOP_RIGHT || handle == HANDLE_RIGHT || handle == HANDLE_BOTTOM_RIGHT;
    const bool top =
        handle == HANDLE_TOP_LEFT || handle == HANDLE_TOP || handle == HANDLE_TOP_RIGHT;
    const bool bottom =
        handle == HANDLE_BOTTOM_RIGHT || handle == HANDLE_BOTTOM || handle == HANDLE_BOTTOM_LEFT;
    if (left)
        x = qMin(x, r.right() - MinSize);
    if (right)
        x = qMax(x, r.left() + MinSize);
    if (top)
        y = qMin(y, r.bottom() - MinSize);
    if (bottom)
        y = qMax(y, r.top() + MinSize);
    return QPointF(x, y);
}
