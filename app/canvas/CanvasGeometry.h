#ifndef CANVASGEOMETRY_H
#define CANVASGEOMETRY_H

#include <QRectF>

class ControlObjPrototype;
class QGraphicsItem;

// Geometry helpers shared by the canvas (scene, registry, view).

// The rectangle with non-negative width and height covering the same area.
QRectF normalizedRect(double x, double y, double w, double h);

// The normalised bounding rectangle of the item's shape in scene coordinates.
QRectF objSceneRect(const QGraphicsItem *item);

// Whether two rectangles agree in x, y, width and height up to rounding.
bool isSameRect(const QRectF &a, const QRectF &b);

// True for the kinds that have a font (edit, amount box, separated digit box,
// label, combo box, date and time).
bool isTextKind(const ControlObjPrototype *obj);

// The control object an item is, or null for any other item.
ControlObjPrototype *controlObjOf(QGraphicsItem *item);

#endif // CANVASGEOMETRY_H
