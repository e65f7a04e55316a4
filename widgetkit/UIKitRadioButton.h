#ifndef UIKITRADIOBUTTON_H
#define UIKITRADIOBUTTON_H

#include "WidgetryGlobal.h"

#include <QRadioButton>

// A radio button with the kit's round indicator pictures and dark grey text.
// The setters only store their value: the look changes at the next
// updateStyleSheet().
class WIDGETRY_EXPORT UIKitRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit UIKitRadioButton(const QString &text, QWidget *parent = nullptr);

    double fontRemSz() const { return m_fontRemSz; }
    void setFontRemSz(double x) { m_fontRemSz = x; }
    double indicatorSz() const { return m_indicatorSz; }
    void setIndicatorSz(double x) { m_indicatorSz = x; }
    void updateStyleSheet();

private:
    double m_fontRemSz = 1.17;
    double m_indicatorSz = 1.25;
};

#endif // UIKITRADIOBUTTON_H
