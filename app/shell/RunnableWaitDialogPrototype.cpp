#include "RunnableWaitDialogPrototype.h"

#include "RunnablePrototype.h"

#include <QCloseEvent>
#include <QEventLoop>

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

// Not QDialog::exec(): while the application's own loop is not running (as in
// the tests), showing a splash-type window processes events, so a slow show()
// let a poll end the dialog before QDialog::exec() had made its loop, which
// then waited for ever. Here the loop starts only if the dialog has not ended
// by then, and done() ends it from wherever it is called.
int RunnableWaitDialogPrototype::exec()
{
    const bool wasShowModal = testAttribute(Qt::WA_ShowModal);
    setAttribute(Qt::WA_ShowModal, true);
    setResult(0);
    m_ended = false;
    m_timerId = startTimer(300, Qt::CoarseTimer);
    show();
    QEventLoop loop;
    m_loop = &loop;
    if (!m_ended)
        loop.exec(QEventLoop::DialogExec);
    m_loop = nullptr;
    setAttribute(Qt::WA_ShowModal, wasShowModal);
    return result();
}

void RunnableWaitDialogPrototype::done(int result)
{
    QDialog::done(result);
    m_ended = true;
    if (m_loop)
        m_loop->exit();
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
