#ifndef MODALDRIVER_H
#define MODALDRIVER_H

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

// For tests of a modal dialog itself: runs the action on the next modal
// dialog once it is shown. A dialog that the action leaves open is rejected
// after a few seconds, so a wrong result fails the test instead of hanging it.
inline void onNextModal(std::function<void(QDialog *)> action)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        QPointer<QDialog> guard(dialog);
        action(dialog);
        QTimer::singleShot(5000, [guard] {
            if (guard && guard->isVisible()) {
                qWarning("dialog left open by the test action");
                guard->reject();
            }
        });
    });
    timer->start();
}

// A key as the user types it: to the widget that has the focus in the dialog.
inline void typeKey(QDialog *dialog, Qt::Key key)
{
    QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, key);
}

// The push buttons of the dialog except the title strip's close button,
// left to right.
inline QList<QPushButton *> rowButtons(QDialog *dialog)
{
    QList<QPushButton *> buttons;
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->objectName() != QLatin1String("closeButton"))
            buttons << button;
    std::sort(buttons.begin(), buttons.end(), [dialog](QPushButton *a, QPushButton *b) {
        return a->mapTo(dialog, QPoint()).x() < b->mapTo(dialog, QPoint()).x();
    });
    return buttons;
}

inline QPushButton *closeButtonOf(QDialog *dialog)
{
    return dialog->findChild<QPushButton *>(QStringLiteral("closeButton"));
}

#endif // MODALDRIVER_H
