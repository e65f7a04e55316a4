#ifndef UIKITSPINBOX_H
#define UIKITSPINBOX_H

#include "SpinboxStyle.h"
#include "WidgetryGlobal.h"

#include <QSpinBox>

// The kit's whole-number spin box: centred text, a white field with a
// thin border and two grey step buttons with white chevrons; the chevron of a
// step that cannot be taken (value at the end of the range) turns light grey.
class WIDGETRY_EXPORT UIKitSpinbox : public QSpinBox
{
    Q_OBJECT

public:
    UIKitSpinbox(int minimum, int maximum, int singleStep, QWidget *parent = nullptr);

    void setRemWidth(double w);
    void setRemHeight(double h);
    void setRemSize(double w, double h);
    void setRemSize(const QSizeF &s);
    void setFontRemSz(double x);
    void updateStyleSheet();

private:
    SpinboxStyle look;
};

#endif // UIKITSPINBOX_H
