#ifndef SELECTTOOL_H
#define SELECTTOOL_H

#include "AbstractMouseTool.h"

#include <QRectF>

// Leaves selecting and dragging to Qt's own scene handling, records every
// object a drag moved as one undo step each, and tells the resize tool which
// handle of the single selected object is under the mouse.
class SelectTool : public AbstractMouseTool
{
    Q_OBJECT

public:
    explicit SelectTool(GraphicsScene *scene);

    void mousePress(QGraphicsSceneMouseEvent *event) override;
    void mouseMove(QGraphicsSceneMouseEvent *event) override;
    void mouseRelease(QGraphicsSceneMouseEvent *event) override;

signals:
    void resizeTargetChanged(ControlObjPrototype *obj, HandleDirect handle);

private:
    void commitMoves();

    ControlObjPrototype *m_pressedObj = nullptr;
    bool m_isPressed = false;
    QRectF m_oldPhyRect;
};

#endif // SELECTTOOL_H
