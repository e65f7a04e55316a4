/*
 * Wraps one box layout in a styled panel and forwards layout calls to it. Lengths given in rem go
 * through LenConverter, while addSpacing and the margin setters take pixels. The border and
 * background come from the style sheet set at construction. paintEvent draws that sheet through
 * the style.
 */
#include "UIKitContainer.h"

#include "LenConverter.h"

#include <QBoxLayout>
#include <QPainter>
#include <QStyleOption>

UIKitContainer::UIKitContainer(Direction direction, const QString &bgColor,
                               const QString &borderWidth, const QString &borderColor,
                               const QString &padding, const QString &margin, QWidget *parent)
    : QWidget(parent)
{
    // Any direction other than VERTICAL gives a horizontal layout.
    if (direction == VERTICAL)
        boxLayout = new QVBoxLayout;
    else
        boxLayout = new QHBoxLayout;
    boxLayout->setAlignment(Qt::AlignCenter);
    // After setLayout the widget owns boxLayout and deletes it with itself.
    setLayout(boxLayout);
    // The arguments are spliced in before "px", so they must be bare numbers; e.g. borderWidth "1"
    // and padding "2" give "border: 1px solid …;padding: 2px".
    setStyleSheet("UIKitContainer{background-color: " + bgColor + ";border: " + borderWidth +
                  "px solid " + borderColor + ";padding: " + padding + "px;margin: " + margin +
                  "px;}");
}

void UIKitContainer::setRemWidth(double w)
{
    setFixedWidth(LenConverter::remToPx(w));
}

void UIKitContainer::setRemHeight(double h)
{
    setFixedHeight(LenConverter::remToPx(h));
}

void UIKitContainer::setRemSize(double w, double h)
{
    setRemWidth(w);
    setRemHeight(h);
}

void UIKitContainer::setRemSize(const QSizeF &s)
{
    setRemSize(s.width(), s.height());
}

void UIKitContainer::setSpacing(double remSpacing)
{
    // Spacing between items comes in rem here, unlike addSpacing, which takes pixels.
    boxLayout->setSpacing(LenConverter::remToPx(remSpacing));
}

void UIKitContainer::addWidget(QWidget *w)
{
    boxLayout->addWidget(w);
}

void UIKitContainer::removeWidget(QWidget *w)
{
    boxLayout->removeWidget(w);
}

void UIKitContainer::addLayout(QLayout *l)
{
    boxLayout->addLayout(l);
}

void UIKitContainer::addSpacerItem(QSpacerItem *item)
{
    boxLayout->addSpacerItem(item);
}

void UIKitContainer::addSpacing(int px)
{
    boxLayout->addSpacing(px);
}

void UIKitContainer::addStretch()
{
    // Stretch factor 1 lets this gap share free space with any other stretches.
    boxLayout->addStretch(1);
}

void UIKitContainer::setContentMargin(int px)
{
    // These are layout margins, separate from the sheet's padding and margin, so both add to the
    // inset.
    boxLayout->setContentsMargins(px, px, px, px);
}

void UIKitContainer::removeMargins()
{
    setContentMargin(0);
}

void UIKitContainer::setAlignment(Qt::Alignment alignment)
{
    boxLayout->setAlignment(alignment);
}

void UIKitContainer::setAlignment(QWidget *w, Qt::Alignment alignment)
{
    boxLayout->setAlignment(w, alignment);
}

// A plain QWidget shows its style-sheet background only when it paints PE_Widget.
void UIKitContainer::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
