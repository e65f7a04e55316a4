#include "RunnableWaitDialogPrototype.h"

#include "RunnablePrototype.h"

#include <QCloseEvent>

RunnableWaitDialogPrototype::RunnableWaitDialogPrototype(RunnablePrototype *runnable,
                                                         QWidget *parent)
    : QDialog(parent), m_runnable(runnable)
{
    setWindowFlags(Qt::SplashScreen);
}

RunnableWaitDialogPrototype::~RunnableWaitDialogPrototype()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    delete m_runnable;
}

int RunnableWaitDialogPrototype::exec()
{
    m_timerId = startTimer(300, Qt::CoarseTimer);
    return QDialog::exec();
}

void RunnableWaitDialogPrototype::reject()
{
    if (m_runnable && !m_runnable->isFinished())
        return;
    QDialog::reject();
}

void RunnableWaitDialogPrototype::closeEvent(QCloseEvent *event)
{
    if (m_runnable && !m_runnable->isFinished()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
