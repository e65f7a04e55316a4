#ifndef USERINPUT_H
#define USERINPUT_H

// Input as a user gives it: mouse drags on a graphics view's viewport and
// text typed into the widget that has the focus.

#include <QApplication>
#include <QGraphicsView>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QtTest>

namespace UserInput {

inline void sendMouse(QWidget *viewport, QEvent::Type type, const QPoint &at,
                      Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// A press, moves and release of the left button, from one scene point to
// another.
inline void drag(QGraphicsView *view, const QPointF &fromScene, const QPointF &toScene)
{
    QWidget *viewport = view->viewport();
    const QPoint from = view->mapFromScene(fromScene);
    const QPoint to = view->mapFromScene(toScene);
    sendMouse(viewport, QEvent::MouseMove, from, Qt::NoButton);
    sendMouse(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseMove, to, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// Latin-1 text as key strokes; anything else (Chinese) as the input method
// commits it.
inline void type(QWidget *target, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            QInputMethodEvent event;
            event.setCommitString(QString(c));
            QApplication::sendEvent(target, &event);
        }
    }
}

} // namespace UserInput

#endif // USERINPUT_H
