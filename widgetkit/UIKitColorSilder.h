#ifndef UIKITCOLORSILDER_H
#define UIKITCOLORSILDER_H

#include "WidgetryGlobal.h"

#include <QSlider>

// A horizontal slider drawn as a colour gradient with a small rectangular
// handle: a hue slider (0 to 360, the colour wheel) or an alpha slider (0 to
// 255, transparent to opaque black over a checkerboard). The value is
// reported by QSlider's own signals.
class WIDGETRY_EXPORT UIKitColorSilder : public QSlider
{
    Q_OBJECT

public:
    enum Type
    {
        Hue = 0,
        Alpha = 1
    };

    UIKitColorSilder(const int &width, const int &height, UIKitColorSilder::Type type,
                     QWidget *parent = nullptr);

    QVector<QColor> colors() const { return m_colors; }
    void setColors(QVector<QColor> colors);
    QColor firstColor() const;
    QColor lastColor() const;
    void setFirstColor(QColor color);
    void setLastColor(QColor color);
    QLinearGradient gradient() const;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    int handlePosition() const;

    Type type;
    QVector<QColor> m_colors;
    QBrush textureBrush;
    QRect handleRect;
    QColor handleColor = Qt::white;
};

#endif // UIKITCOLORSILDER_H
