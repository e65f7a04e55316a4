#ifndef CONTROLOBJRECT_H
#define CONTROLOBJRECT_H

#include "ControlObjPrototype.h"
#include "FieldKitGlobal.h"

// An unfilled frame printed with the values. Only a band along its outline
// belongs to the object, so clicks inside a large frame reach what lies under it.
class FIELDKIT_EXPORT ControlObjRect : public ControlObjPrototype
{
public:
    explicit ControlObjRect(QGraphicsItem *parent = nullptr);

    double lineWidthPix() const { return m_lineWidthPix; }
    double lineWidthPhy() const { return m_lineWidthPhy; }
    uint lineColor() const { return m_lineColor; }
    Qt::PenStyle lineStyle() const { return m_lineStyle; }
    void setLineWidthPix(const double &width);
    void setLineWidthPhy(const double &width);
    void setLineColor(const uint &color);
    void setLineStyle(const Qt::PenStyle &style);

    QPainterPath shape() const override;

    void designPaint(QPainter *painter) override;
    void inputPaint(QPainter *painter) override;
    void printPaint(QPainter *painter) override;

private:
    void drawRect(QPainter *painter);

    double m_lineWidthPix = 1.0;
    double m_lineWidthPhy = 0.25;
    uint m_lineColor = qRgb(0, 0, 0);
    Qt::PenStyle m_lineStyle = Qt::SolidLine;
};

#endif // CONTROLOBJRECT_H
