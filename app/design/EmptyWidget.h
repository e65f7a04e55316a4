#ifndef EMPTYWIDGET_H
#define EMPTYWIDGET_H

#include <QWidget>

// The property bar's placeholder picture while nothing is selected.
class EmptyWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EmptyWidget(QWidget *parent = nullptr);
};

#endif // EMPTYWIDGET_H
