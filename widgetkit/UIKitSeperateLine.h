#ifndef UIKITSEPERATELINE_H
#define UIKITSEPERATELINE_H

#include "WidgetryGlobal.h"

#include <QLabel>

// A one-pixel-high light grey separator line of fixed width.
class WIDGETRY_EXPORT UIKitSeperateLine : public QLabel
{
    Q_OBJECT

public:
    explicit UIKitSeperateLine(int width, QWidget *parent = nullptr);
    explicit UIKitSeperateLine(double remWidth, QWidget *parent = nullptr);
};

#endif // UIKITSEPERATELINE_H
