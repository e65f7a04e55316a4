/*
 * Implements an application-wide event filter that acts only on Polish and Wheel events of spin
 * boxes, combo boxes and sliders that are not scroll bars. At polish time it drops the wheel part
 * of such a widget's focus policy. On a wheel it lets the widget step only when it or a child has
 * the keyboard focus; otherwise it sends the wheel to the viewport of an enclosing scroll area and
 * swallows the original.
 */
#include "WheelGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

void WheelGuard::install()
{
    // A guard already parented to the application counts as installed; with no application there
    // is nothing to filter.
    if (!qApp || qApp->findChild<WheelGuard *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    // The application owns the guard as its child, which is also what the check above finds.
    qApp->installEventFilter(new WheelGuard(qApp));
}

WheelGuard::WheelGuard(QObject *parent) : QObject(parent) {}

bool WheelGuard::eventFilter(QObject *watched, QEvent *event)
{
    // Returning false lets every other event through untouched.
    if (event->type() != QEvent::Polish && event->type() != QEvent::Wheel)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !isSteppingInput(widget))
        return false;
    if (event->type() == QEvent::Polish) {
        // The wheel would first give the focus and then step.
        if ((widget->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (hasKeyboardFocus(widget))
        return false;
    passToScrollArea(widget, static_cast<QWheelEvent *>(event));
    // Returning true keeps the input from stepping even when no scroll area took the wheel.
    return true;
}

bool WheelGuard::isSteppingInput(const QWidget *widget)
{
    // A scroll bar is what the wheel should move.
    if (qobject_cast<const QScrollBar *>(widget))
        return false;
    return qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSlider *>(widget);
}

bool WheelGuard::hasKeyboardFocus(const QWidget *widget)
{
    const QWidget *focus = QApplication::focusWidget();
    // A spin box or combo box whose inner editor has the focus counts as focused too.
    return widget->hasFocus() || (focus && widget->isAncestorOf(focus));
}

void WheelGuard::passToScrollArea(QWidget *input, QWheelEvent *wheel)
{
    for (QWidget *up = input->parentWidget(); up; up = up->parentWidget()) {
        auto *area = qobject_cast<QAbstractScrollArea *>(up);
        // The input must sit inside the viewport; an area it merely belongs to some other way does
        // not count.
        if (!area || !area->viewport()->isAncestorOf(input))
            continue;
        // The area sends a mostly sideways turn to its horizontal bar.
        const QPoint angle = wheel->angleDelta();
        const QScrollBar *bar = qAbs(angle.x()) > qAbs(angle.y()) ? area->horizontalScrollBar()
                                                                  : area->verticalScrollBar();
        // A bar whose minimum equals its maximum cannot scroll, so the search goes on outward.
        if (bar->minimum() == bar->maximum())
            continue;
        QWidget *viewport = area->viewport();
        // The position is mapped into the viewport, whose coordinates the area expects for its own
        // wheel events.
        QWheelEvent passed(viewport->mapFromGlobal(wheel->globalPosition().toPoint()),
                           wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                           wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                           wheel->source());
        QCoreApplication::sendEvent(viewport, &passed);
        return;
    }
}
