/*
 * Draws an unfilled frame along the object's bounding rectangle with a configurable pen, and
 * limits the object's hit shape to a band around that outline. The line width in millimetres, the
 * colour and the style mark the object modified when set; the pixel width does not. All three
 * paint modes draw the same frame: design mode adds the locked sign, and print mode draws only
 * when the object is set to print.
 */
#include "ControlObjRect.h"

#include <QPainter>
#include <QPainterPathStroker>

ControlObjRect::ControlObjRect(QGraphicsItem *parent) : ControlObjPrototype(parent)
{
    m_objType = OBJ_RECT;
    setIsModified(true);
    // Turned off so that painting is not clipped to the narrow band that shape() returns.
    setFlag(QGraphicsItem::ItemClipsToShape, false);
}

void ControlObjRect::setLineWidthPix(const double &width)
{
    // Derived from the millimetre width by the caller, so not a stored change.
    m_lineWidthPix = width;
}

void ControlObjRect::setLineWidthPhy(const double &width)
{
    m_lineWidthPhy = width;
    setIsModified(true);
}

void ControlObjRect::setLineColor(const uint &color)
{
    m_lineColor = color;
    setIsModified(true);
}

void ControlObjRect::setLineStyle(const Qt::PenStyle &style)
{
    m_lineStyle = style;
    setIsModified(true);
}

QPainterPath ControlObjRect::shape() const
{
    QPainterPath outline;
    outline.addRect(boundingRect());
    // Only a band along the outline belongs to the frame.
    QPainterPathStroker stroker;
    // The band is the pixel line width plus 10 wide and is centred on the edge, so a 1-pixel line
    // gives an 11-wide band, 5.5 on each side.
    stroker.setWidth(m_lineWidthPix + 10);
    QPainterPath band = stroker.createStroke(outline);
    // The stroker's output is meant to be filled with the winding rule, so that parts of the
    // stroke that overlap themselves are not dropped from the hit area.
    band.setFillRule(Qt::WindingFill);
    return band;
}

void ControlObjRect::designPaint(QPainter *painter)
{
    drawRect(painter);
    drawLockedSign(painter);
}

void ControlObjRect::inputPaint(QPainter *painter)
{
    drawRect(painter);
}

void ControlObjRect::printPaint(QPainter *painter)
{
    if (isPrint())
        drawRect(painter);
}

void ControlObjRect::drawRect(QPainter *painter)
{
    // Saving and restoring keeps this pen and the empty brush from reaching later drawing, such as
    // the locked sign.
    painter->save();
    QPen pen(QColor(QRgb(m_lineColor)), m_lineWidthPix, m_lineStyle);
    // Qt's default pen join is bevel, which would cut the corners off a thick frame.
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush); // a frame never covers what lies inside it
    painter->drawRect(boundingRect());
    painter->restore();
}
