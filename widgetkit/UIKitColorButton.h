#ifndef UIKITCOLORBUTTON_H
#define UIKITCOLORBUTTON_H

#include "WidgetryGlobal.h"

#include <QPushButton>

// A push button showing a colour as a swatch over a checkerboard (so that
// transparency shows). A click asks, by showPopup, for a colour popup at the
// button's centre; the chosen colour comes back through setCurrentColor.
class WIDGETRY_EXPORT UIKitColorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit UIKitColorButton(const QColor &color, QWidget *parent = nullptr);

    QColor currentColor() const { return m_currentColor; }
    void setCurrentColor(const QColor &color);
    void setRemWidth(double w);
    void setRemHeight(double h);
    void setRemSize(double width, double height);
    void setRemSize(const QSizeF &size);
    void updateStyleSheet();

public slots:
    void onColorButtonClicked();

signals:
    void showPopup(QPoint pt, QColor color);
    void colorChanged(QColor color);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int verticalInset;
    int horizontalInset;
    QColor m_currentColor;
    const QString bgColor = "#ffffff";
    const QString hoverBgColor = "#f7f7f7";
    const QString pressBgColor = "#e8e8e8";
    const QString borderColor = "#d3d3d3";
    const QString borderWidth = "1";
    const QString borderRadius;
};

#endif // UIKITCOLORBUTTON_H
