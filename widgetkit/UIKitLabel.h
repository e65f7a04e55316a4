#ifndef UIKITLABEL_H
#define UIKITLABEL_H

#include "WidgetryGlobal.h"

#include <QLabel>

// A label in one of the kit's two text styles: primary (dark grey, default
// font size) or secondary (grey, assisting font size).
class WIDGETRY_EXPORT UIKitLabel : public QLabel
{
    Q_OBJECT

public:
    enum Type
    {
        Primary = 0,
        Secondary = 1
    };

    UIKitLabel(const QString &text, UIKitLabel::Type type, QWidget *parent = nullptr);

    void initStyleProperties(UIKitLabel::Type type);
    void updateStyleSheet();
    void setFontRemSz(double x);
    QString color() const { return m_color; }
    void setColor(const QString &color);
    void setRemWidth(double w);
    void setRemHeight(double h);

private:
    QString fontPxSz;
    QString m_color = "#404040";
    const QString disabledColor = "#e0e0e0";
};

#endif // UIKITLABEL_H
