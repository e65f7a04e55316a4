#ifndef WHEELGUARD_H
#define WHEELGUARD_H

#include "WidgetryGlobal.h"

#include <QObject>

class QWheelEvent;

// Keeps the mouse wheel from editing what it merely passes over: a spin box,
// combo box or slider without the keyboard focus hands the wheel to the
// scroll area it sits in, which scrolls; with the focus it steps as usual.
// Such inputs no longer take the focus from the wheel. One guard watches the
// whole application; install it at start-up, before any widget is built.
class WIDGETRY_EXPORT WheelGuard : public QObject
{
    Q_OBJECT

public:
    // Installs the application's guard once; later calls do nothing.
    static void install();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WheelGuard(QObject *parent);
    static bool isSteppingInput(const QWidget *widget);
    static bool hasKeyboardFocus(const QWidget *widget);
    // Sends the wheel to the nearest scroll area around the input that can
    // scroll that way; without one the wheel does nothing.
    static void passToScrollArea(QWidget *input, QWheelEvent *wheel);
};

#endif // WHEELGUARD_H
