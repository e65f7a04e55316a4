#ifndef UIKITCHECKBOX_H
#define UIKITCHECKBOX_H

#include "WidgetryGlobal.h"

#include <QCheckBox>

// A check box with the kit's green square indicator pictures. The setters
// only store their value: the look changes at the next updateStyleSheet().
class WIDGETRY_EXPORT UIKitCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit UIKitCheckBox(const QString &text, QWidget *parent = nullptr);

    double fontRemSz() const { return m_fontRemSz; }
    void setFontRemSz(double x) { m_fontRemSz = x; }
    double indicatorSz() const { return m_indicatorSz; }
    void setIndicatorSz(double x) { m_indicatorSz = x; }
    QString fontColor() const { return m_fontColor; }
    void setFontColor(const QString &c) { m_fontColor = c; }
    void updateStyleSheet();

private:
    double m_fontRemSz = 1.17;
    QString m_fontColor = "#404040";
    double m_indicatorSz = 1.25;
};

#endif // UIKITCHECKBOX_H
