#ifndef ABSTRACTMOUSETOOL_H
#define ABSTRACTMOUSETOOL_H

#include "ControlObjPrototype.h"
#include "FieldKitTypes.h"

#include <QObject>
#include <QPointF>
#include <QPointer>

class GraphicsScene;
class QGraphicsSceneMouseEvent;

// A way of handling the scene's mouse: the scene hands every press, move and
// release to its current tool. Coordinates are scene units.
class AbstractMouseTool : public QObject
{
    Q_OBJECT

public:
    explicit AbstractMouseTool(GraphicsScene *scene);

    virtual void mousePress(QGraphicsSceneMouseEvent *event);
    virtual void mouseMove(QGraphicsSceneMouseEvent *event);
    virtual void mouseRelease(QGraphicsSceneMouseEvent *event);

    ControlObjPrototype *target() const { return m_target.data(); }

    // The point moved so that the edge the handle drags stays at least 10
    // scene units from the opposite edge of the object.
    static QPointF clampToMinSize(const ControlObjPrototype *obj, const QPointF &point,
                                  HandleDirect handle);

protected:
    GraphicsScene *m_scene;
    // Guarded: emptying the workspace deletes objects a tool may still name.
    QPointer<ControlObjPrototype> m_target;
};

#endif // ABSTRACTMOUSETOOL_H
