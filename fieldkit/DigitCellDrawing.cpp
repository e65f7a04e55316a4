/*
 * Supplies the pens, centred cell texts and hit-testing for cell-based objects. Rectangles and
 * texts are paired by index, so callers must keep both lists in the same cell order.
 */
#include "DigitCellDrawing.h"

#include <QFont>
#include <QPainter>

QPen DigitCellDrawing::framePen()
{
    QPen pen(Qt::black, 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    return pen;
}

QPen DigitCellDrawing::solidPen(uint rgb)
{
    return QPen(QColor(QRgb(rgb)), 1.0, Qt::SolidLine);
}

void DigitCellDrawing::drawCentred(QPainter *painter, const QPen &pen, const QFont &font,
                                   const QVector<QRectF> &rects, const QStringList &texts)
{
    // Pen, font and brush are saved and then restored, so the caller's painter is left as it was
    // found.
    painter->save();
    painter->setPen(pen);
    painter->setFont(font);
    painter->setBrush(Qt::NoBrush);
    // When the lists differ in length, the extra entries of the longer one are skipped.
    const int n = qMin(rects.size(), texts.size());
    for (int i = 0; i < n; ++i) {
        if (!texts.at(i).isEmpty())
            painter->drawText(rects.at(i), Qt::AlignCenter, texts.at(i));
    }
    painter->restore();
}

int DigitCellDrawing::hitCell(const QVector<QRectF> &rects, const QPointF &point)
{
    for (int i = 0; i < rects.size(); ++i) {
        if (rects.at(i).contains(point))
            return i;
    }
    return -1;
}
