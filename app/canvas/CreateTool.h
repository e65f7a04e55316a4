#ifndef CREATETOOL_H
#define CREATETOOL_H

#include "AbstractMouseTool.h"

// Makes a new object of the chosen kind where the user presses and sizes it
// by its bottom-right corner while the button is held; the creation is one
// undo step.
class CreateTool : public AbstractMouseTool
{
    Q_OBJECT

public:
    explicit CreateTool(GraphicsScene *scene);

    void setCreateType(int type) { m_createType = type; }
    int createType() const { return m_createType; }

    void mousePress(QGraphicsSceneMouseEvent *event) override;
    void mouseMove(QGraphicsSceneMouseEvent *event) override;
    void mouseRelease(QGraphicsSceneMouseEvent *event) override;

private:
    int m_createType = -2;
};

#endif // CREATETOOL_H
