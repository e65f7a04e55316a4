#ifndef DIGITCELLDRAWING_H
#define DIGITCELLDRAWING_H

#include "FieldKitGlobal.h"

#include <QPen>
#include <QRectF>
#include <QStringList>
#include <QVector>

class QFont;
class QPainter;

// Drawing and hit-testing pieces shared by the objects made of character
// cells (the amount box and the separated digit box).
class FIELDKIT_EXPORT DigitCellDrawing
{
public:
    // Black, 1.0 wide, dotted, square cap, bevel join: the cell frames.
    static QPen framePen();
    // Solid 1.0 wide pen in an opaque 0xRRGGBB colour.
    static QPen solidPen(uint rgb);
    // Each non-empty text centred in the rectangle of the same index.
    static void drawCentred(QPainter *painter, const QPen &pen, const QFont &font,
                            const QVector<QRectF> &rects, const QStringList &texts);
    // Index of the first rectangle holding the point, -1 when none does.
    static int hitCell(const QVector<QRectF> &rects, const QPointF &point);
};

#endif // DIGITCELLDRAWING_H
