#ifndef UIKITCOLORPICKER_H
#define UIKITCOLORPICKER_H

#include "WidgetryGlobal.h"

#include <QWidget>

// The saturation/value square of one hue: a press or drag picks saturation
// (left to right) and value (bottom to top) and reports the opaque colour.
// Points outside the square are ignored, not clamped.
class WIDGETRY_EXPORT UIKitColorPicker : public QWidget
{
    Q_OBJECT

public:
    UIKitColorPicker(const int &width, const int &height, QWidget *parent = nullptr);

    double currentHue() const { return hue; }
    void setCurrentHue(double hue);
    QColor currentColor() const { return m_currentColor; }
    void setCurrentColor(const QColor &color);
    void updateSelectedColor(int x, int y);
    void updateColors();

signals:
    void colorChanged(QColor color);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    double hue = 0;
    int areaWidth;
    int areaHeight;
    QColor m_currentColor;
    QImage image;
    bool pressed = false;
};

#endif // UIKITCOLORPICKER_H
