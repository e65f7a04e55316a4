#ifndef UIKITSLIDER_H
#define UIKITSLIDER_H

#include "WidgetryGlobal.h"

#include <QSlider>

// A horizontal slider of fixed size: thin grey groove, green filled part and a
// round white handle. Range, value and steps are the caller's.
class WIDGETRY_EXPORT UIKitSlider : public QSlider
{
    Q_OBJECT

public:
    UIKitSlider(const int &width, const int &height, QWidget *parent = nullptr);
    UIKitSlider(const double &remWidth, const int &remHeight, QWidget *parent = nullptr);

    void updateStyleSheet();
};

#endif // UIKITSLIDER_H
