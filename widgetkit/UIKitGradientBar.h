#ifndef UIKITGRADIENTBAR_H
#define UIKITGRADIENTBAR_H

#include "WidgetryGlobal.h"

#include <QWidget>

#include <memory>

class QLinearGradient;

// A two-stop gradient editor: a colour swatch at each end, the gradient bar
// between them and two handles on the bar for the start and end values (0 to
// 100). A press on a swatch asks for a colour popup for that side by signal;
// the answer comes back through setStartColor / setEndColor.
class WIDGETRY_EXPORT UIKitGradientBar : public QWidget
{
    Q_OBJECT

public:
    enum Side
    {
        StartSide = 0,
        EndSide = 1
    };

    UIKitGradientBar(const int &width, const int &height, QWidget *parent = nullptr);
    UIKitGradientBar(const double &remWidth, const double &remHeight, QWidget *parent = nullptr);
    ~UIKitGradientBar() override;

    int startValue() const { return m_startValue; }
    void setStartValue(int value) { m_startValue = value; }
    int endValue() const { return m_endValue; }
    void setEndValue(int value) { m_endValue = value; }
    QColor startColor() const { return m_startColor; }
    QColor endColor() const { return m_endColor; }
    void setStartColor(const QColor &color);
    void setEndColor(const QColor &color);
    Side selectedSide() const { return m_selectedSide; }
    void setSelectedSide(const Side &side) { m_selectedSide = side; }
    QColor colorAt(int value) const;
    void refreashGradient();

signals:
    void startValueChanged(int value);
    void selectedStartColor(QColor color);
    void endValueChanged(int value);
    void selectedEndColor(QColor color);
    void colorPopupRequest(QPoint pos, QColor color);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void paintSwatch(QPainter &painter, const QRect &swatch, const QColor &color);
    void paintHandle(QPainter &painter, QRect &handle, int value, bool dragging);
    void requestPopup(Side side);

    QRect startRect, endRect, barRect;
    QColor m_startColor = Qt::white;
    QColor m_endColor = Qt::black;
    int m_startValue = 50;
    int m_endValue = 100;
    QRect startHandleRect, endHandleRect;
    const int minimum = 0;
    const int maximum = 100;
    bool draggingStart = false;
    bool draggingEnd = false;
    Side m_selectedSide = StartSide;
    std::unique_ptr<QLinearGradient> gradient;
};

#endif // UIKITGRADIENTBAR_H
