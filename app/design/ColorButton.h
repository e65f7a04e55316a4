#ifndef COLORBUTTON_H
#define COLORBUTTON_H

#include <QColor>
#include <QPushButton>

// The colour editor of the sections: shows its colour as its background,
// with the colour's name written in the inverse colour, and offers the
// colour dialog when clicked. Every setColor reports colorChanged(), also
// for an unchanged colour; sections fill it with its signals blocked.
class ColorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit ColorButton(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // Red, green and blue of the value; its top byte is ignored.
    void setRgb(uint rgb);
    // The colour as ARGB with alpha 255.
    uint rgb() const { return m_color.rgb(); }
    void updateColorStyle();

signals:
    void colorChanged();

public slots:
    void onClicked();

private:
    QColor m_color;
};

#endif // COLORBUTTON_H
