#ifndef UIKITCONTAINER_H
#define UIKITCONTAINER_H

#include "Direction.h"
#include "WidgetryGlobal.h"

#include <QWidget>

class QBoxLayout;
class QSpacerItem;

// A plain panel with one box layout (vertical for direction 0, horizontal for
// any other) whose background, border, padding and margin come from a style
// sheet fixed at construction. Any non-zero direction counts as horizontal.
class WIDGETRY_EXPORT UIKitContainer : public QWidget
{
    Q_OBJECT

public:
    UIKitContainer(Direction direction, const QString &bgColor, const QString &borderWidth,
                   const QString &borderColor, const QString &padding, const QString &margin,
                   QWidget *parent = nullptr);

    void setRemWidth(double w);
    void setRemHeight(double h);
    void setRemSize(double w, double h);
    void setRemSize(const QSizeF &s);
    void setSpacing(double remSpacing);
    void addWidget(QWidget *w);
    void removeWidget(QWidget *w);
    void addLayout(QLayout *l);
    void addSpacerItem(QSpacerItem *item);
    void addSpacing(int px);
    void addStretch();
    void setContentMargin(int px);
    void removeMargins();
    void setAlignment(Qt::Alignment alignment);
    void setAlignment(QWidget *w, Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QBoxLayout *boxLayout; // not "layout": QWidget::layout() stays reachable
};

#endif // UIKITCONTAINER_H
