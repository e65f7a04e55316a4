#ifndef UIKITCOLORWELL_H
#define UIKITCOLORWELL_H

#include "WidgetryGlobal.h"

#include <QWidget>

class UIKitButton;

// A grid of 15 colour cells (presets at first) and a "+" button in the
// sixteenth. A press on a cell reports its colour; "+" asks for the current
// colour to be added; added colours enter at the first cell and push the
// oldest out at the end.
class WIDGETRY_EXPORT UIKitColorWell : public QWidget
{
    Q_OBJECT

public:
    UIKitColorWell(const int &width, const int &height, QWidget *parent = nullptr);

    void initColors();
    void initRects();
    void addColor(const QColor &color);

signals:
    void colorSelected(QColor color);
    void addColorRequested();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    QVector<QColor> colors;
    QVector<QRect> rects;
    UIKitButton *addButton = nullptr;
    const QSize cellSize{16, 16};
    const int spacing = 7;
    const int cellCount = 15;
    const int rows = 2;
    const int columns = 8;
};

#endif // UIKITCOLORWELL_H
