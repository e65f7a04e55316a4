#ifndef RESIZETOOL_H
#define RESIZETOOL_H

#include "AbstractMouseTool.h"

#include <QRectF>

// Resizes the single selected object by the handle under the mouse, keeping
// 10 scene units between opposite edges (lines excepted), and records the
// change as one undo step.
class ResizeTool : public AbstractMouseTool
{
    Q_OBJECT

public:
    explicit ResizeTool(GraphicsScene *scene);

    HandleDirect handle() const { return m_handle; }

    void mousePress(QGraphicsSceneMouseEvent *event) override;
    void mouseMove(QGraphicsSceneMouseEvent *event) override;
    void mouseRelease(QGraphicsSceneMouseEvent *event) override;

public slots:
    void onResizeTargetChanged(ControlObjPrototype *obj, HandleDirect handle);

private:
    HandleDirect m_handle = HANDLE_NONE;
    QRectF m_oldPhyRect;
};

#endif // RESIZETOOL_H
