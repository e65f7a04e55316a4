#ifndef BASETITLEWIDGET_H
#define BASETITLEWIDGET_H

#include <QPoint>
#include <QWidget>

// The title strip of the program's frameless dialogs: no text or icon of its
// own; dragging it with the left button moves its parent window.
class BaseTitleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BaseTitleWidget(QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_target;
    QPoint m_dragOffset;
};

#endif // BASETITLEWIDGET_H
