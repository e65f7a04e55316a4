/*
 * Free helpers shared by the canvas: they normalise rectangles, take an item's shape bounds in
 * scene coordinates, compare rectangles with fuzzy equality, and recognise control objects and the
 * kinds that carry a font.
 */
#include "CanvasGeometry.h"

#include "ControlObjPrototype.h"

#include <QGraphicsItem>
#include <QtMath>

QRectF normalizedRect(double x, double y, double w, double h)
{
    // Example: x 50 with w -20 gives left 30 and width 20.
    const double left = qMin(x, x + w);
    const double top = qMin(y, y + h);
    return QRectF(left, top, qMax(x, x + w) - left, qMax(y, y + h) - top);
}

QRectF objSceneRect(const QGraphicsItem *item)
{
    const QRectF r = item->mapToScene(item->shape()).boundingRect();
    return normalizedRect(r.x(), r.y(), r.width(), r.height());
}

bool isSameRect(const QRectF &a, const QRectF &b)
{
    // qFuzzyCompare is relative, so a value of exactly 0 matches only another exact 0, not a tiny
    // one.
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y()) &&
           qFuzzyCompare(a.width(), b.width()) && qFuzzyCompare(a.height(), b.height());
}

bool isTextKind(const ControlObjPrototype *obj)
{
    if (!obj)
        return false;
    switch (obj->objType()) {
    case OBJ_EDIT:
    case OBJ_FINANCIAL_EDIT:
    case OBJ_SEPERATE_EDIT:
    case OBJ_LABEL:
    case OBJ_COMBX:
    case OBJ_DATETIME:
        return true;
    default:
        return false;
    }
}

ControlObjPrototype *controlObjOf(QGraphicsItem *item)
{
    // The item type check comes first, so the downcasts that follow only run on control objects.
    if (!item || item->type() != ControlObjPrototype::Type)
        return nullptr;
    return static_cast<ControlObjPrototype *>(static_cast<QGraphicsObject *>(item));
}
