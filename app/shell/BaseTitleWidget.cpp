/*
 * Draws the dialogs' grey title strip from its own style sheet and lets a left-button drag move
 * the parent widget passed at construction. A press stores where the cursor sits within the
 * window, and each move keeps that offset.
 */
#include "BaseTitleWidget.h"

#include "ShellGlobals.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

BaseTitleWidget::BaseTitleWidget(QWidget *parent) : QWidget(parent), m_target(parent)
{
    setFixedHeight(scaledPx(30));
    setStyleSheet(
        QStringLiteral("BaseTitleWidget{background-color: #F6F6F6;border-bottom: 1px solid "
                       "#DDDDDD;border-top-left-radius: 6px;border-top-right-radius: 6px;}"));
}

void BaseTitleWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Measured from the frame's top-left, so the window does not jump by the size of its frame
    // when moved.
    m_dragOffset = event->globalPos() - m_target->frameGeometry().topLeft();
    event->accept();
}

void BaseTitleWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    m_target->move(event->globalPos() - m_dragOffset);
    event->accept();
}

void BaseTitleWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A plain QWidget subclass paints no style-sheet background unless it draws PE_Widget itself.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
