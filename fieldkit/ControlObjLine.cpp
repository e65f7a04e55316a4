/*
 * Straight line object: the top-left corner of the bounding rectangle is the start and the
 * opposite corner is the end, so a negative width or height gives the direction. The line is drawn
 * with its pixel width, and hit-testing uses a widened stroke along the segment. Only two handles
 * exist, one per end point, and resizing moves just the end whose handle is dragged.
 */
#include "ControlObjLine.h"

#include "SizeHandleRect.h"

#include <QPainter>
#include <QPainterPathStroker>

ControlObjLine::ControlObjLine(QGraphicsItem *parent) : ControlObjPrototype(parent)
{
    m_objType = OBJ_LINE;
    setFlag(QGraphicsItem::ItemClipsToShape, false);
    setIsModified(true);
    // The base constructor has already made its own handles; this call deletes them and makes one
    // handle for each end point.
    ControlObjLine::setupReszHandleAndDashRect();
}

void ControlObjLine::setLineWidthPix(const double &width)
{
    // Derived from the millimetre width by the caller, so not a stored change.
    m_lineWidthPix = width;
}

void ControlObjLine::setLineWidthPhy(const double &width)
{
    m_lineWidthPhy = width;
    setIsModified(true);
}

void ControlObjLine::setLineColor(const uint &color)
{
    m_lineColor = color;
    setIsModified(true);
}

void ControlObjLine::setLineStyle(const Qt::PenStyle &style)
{
    m_lineStyle = style;
    setIsModified(true);
}

void ControlObjLine::setBoundingRect(const QRectF &rect)
{
    prepareGeometryChange();
    m_boundingRect = rect;
    updateGeometry();
    // Repaints just the area of the new rectangle.
    update(rect);
    emit boundingRectChanged();
}

QPainterPath ControlObjLine::shape() const
{
    const QRectF r = boundingRect();
    QPainterPath segment(r.topLeft());
    segment.lineTo(r.bottomRight());
    // Ten units wider than the pen, so the line can be grabbed about five
    // units to either side however thin it is.
    QPainterPathStroker stroker;
    stroker.setWidth(m_lineWidthPix + 10);
    return stroker.createStroke(segment);
}

void ControlObjLine::resize(HandleDirect direct, const QPointF &scenePoint)
{
    const QPointF p = mapFromScene(scenePoint);
    QRectF r = boundingRect();
    if (direct == HANDLE_TOP_LEFT) {
        r.setTopLeft(p); // the end point stays where it is
    } else if (direct == HANDLE_BOTTOM_RIGHT) {
        // Width and height are set from the fixed start, so the end lands on the point. Example: a
        // line starting at (10,10) whose end is dragged to (5,30) gets width -5 and height 20.
        r.setWidth(p.x() - r.x());
        r.setHeight(p.y() - r.y());
    }
    setBoundingRect(r);
}

void ControlObjLine::setupReszHandleAndDashRect()
{
    qDeleteAll(m_handles);
    m_handles.clear();
    m_handles.append(new SizeHandleRect(this, HANDLE_TOP_LEFT));
    m_handles.append(new SizeHandleRect(this, HANDLE_BOTTOM_RIGHT));
    updateGeometry();
}

void ControlObjLine::designPaint(QPainter *painter)
{
    drawLine(painter);
    drawLockedSign(painter);
}

void ControlObjLine::inputPaint(QPainter *painter)
{
    drawLine(painter);
}

void ControlObjLine::printPaint(QPainter *painter)
{
    if (isPrint())
        drawLine(painter);
}

void ControlObjLine::drawLine(QPainter *painter)
{
    const QRectF r = boundingRect();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    // The pen uses the pixel width; the millimetre width is not used when drawing.
    QPen pen(QColor(QRgb(m_lineColor)), m_lineWidthPix, m_lineStyle);
    painter->setPen(pen);
    painter->drawLine(r.topLeft(), r.bottomRight());
    painter->restore();
}
