#ifndef CONTROLOBJLINE_H
#define CONTROLOBJLINE_H

#include "ControlObjPrototype.h"
#include "FieldKitGlobal.h"

// A straight rule printed with the values. The bounding rectangle carries the
// two end points: the start is its top-left corner, the end the opposite one,
// so width and height keep the direction and may be negative.
class FIELDKIT_EXPORT ControlObjLine : public ControlObjPrototype
{
public:
    explicit ControlObjLine(QGraphicsItem *parent = nullptr);

    double lineWidthPix() const { return m_lineWidthPix; }
    double lineWidthPhy() const { return m_lineWidthPhy; }
    uint lineColor() const { return m_lineColor; }
    Qt::PenStyle lineStyle() const { return m_lineStyle; }
    void setLineWidthPix(const double &width);
    void setLineWidthPhy(const double &width);
    void setLineColor(const uint &color);
    void setLineStyle(const Qt::PenStyle &style);

    void setBoundingRect(const QRectF &rect) override;
    QPainterPath shape() const override;
    void resize(HandleDirect direct, const QPointF &scenePoint) override;
    void setupReszHandleAndDashRect() override;

    void designPaint(QPainter *painter) override;
    void inputPaint(QPainter *painter) override;
    void printPaint(QPainter *painter) override;

private:
    void drawLine(QPainter *painter);

    double m_lineWidthPix = 1.0;
    double m_lineWidthPhy = 0.25;
    uint m_lineColor = qRgb(0, 0, 0);
    Qt::PenStyle m_lineStyle = Qt::SolidLine;
};

#endif // CONTROLOBJLINE_H
