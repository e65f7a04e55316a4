/*
 * Shows a fixed grid of colour cells with a "+" button in the slot after them. initRects lays out
 * rows×columns rectangles. The first cellCount rectangles hold colours and the last one hosts
 * addButton. Presses and painting both walk those first cellCount rectangles against colours by
 * index. addColor keeps the list at cellCount.
 */
#include "UIKitColorWell.h"

#include "UIKitButton.h"

#include <QMouseEvent>
#include <QPainter>

UIKitColorWell::UIKitColorWell(const int &width, const int &height, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(width, height);
    initColors();
    initRects();

    addButton = new UIKitButton(QIcon(":/Color/images/plus.svg"), QSizeF(-1, -1),
                                UIKitButton::Outlined, this);
    addButton->setFixedSize(cellSize);
    // Two rows of eight give sixteen slots for fifteen colours, so the button takes the last slot,
    // the end of the second row.
    addButton->setGeometry(rects.last());
    addButton->setBorderRadius("0");
    addButton->setBgColor("#ffffff");
    addButton->setHoverBgColor("#f7f7f7");
    addButton->setPressBgColor("#e8e8e8");
    addButton->setBorderColor("#d3d3d3");
    addButton->setHoverBorderColor("#d3d3d3");
    addButton->setPressBorderColor("#d3d3d3");
    addButton->updateStyleSheet();
    // The click carries no colour; the receiver is expected to call addColor with the one it wants
    // stored.
    connect(addButton, &QAbstractButton::clicked, this, &UIKitColorWell::addColorRequested);
}

void UIKitColorWell::initColors()
{
    for (const char *name :
         {"#b60e2e", "#f3980f", "#f7c016", "#774c40", "#59da4a", "#357540", "#bd18e7", "#9c14ca",
          "#3981f2", "#79c1c3", "#bad576", "#030303", "#3f4244", "#919093", "#ffffff"})
        colors << QColor(name);
}

void UIKitColorWell::initRects()
{
    rects.clear();
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            rects << QRect(j * (cellSize.width() + spacing) + 1,
                           i * (cellSize.height() + spacing) + 1, cellSize.width(),
                           cellSize.height());
}

void UIKitColorWell::addColor(const QColor &color)
{
    // Dropping the last colour before prepending keeps the count at cellCount, so the index loops
    // in painting and presses stay in range.
    if (colors.size() == cellCount)
        colors.removeLast();
    colors.prepend(color);
    update();
}

void UIKitColorWell::mousePressEvent(QMouseEvent *e)
{
    QWidget::mousePressEvent(e);
    const QPoint p = e->localPos().toPoint();
    for (int i = 0; i < cellCount; ++i)
        if (rects.at(i).contains(p))
            emit colorSelected(colors.at(i));
}

void UIKitColorWell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(QColor("#d3d3d3"), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    const QBrush texture(QPixmap(":/Color/images/alpha_texture.png"));
    for (int i = 0; i < cellCount; ++i) {
        // The checkerboard goes under each colour, so translucent colours show it through.
        painter.setBrush(texture);
        painter.drawRect(rects.at(i));
        painter.setBrush(colors.at(i));
        painter.drawRect(rects.at(i));
    }
    painter.setBrush(Qt::NoBrush);
}
