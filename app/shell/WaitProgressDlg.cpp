/*
 * Shows a fixed "Handling ..." label over a progress bar and drives both from the base dialog's
 * timer. Each tick of m_timerId polls the runnable: the bar's range is set once from its total
 * after the task starts, then its value follows progress, and the dialog closes when the task is
 * finished.
 */
#include "WaitProgressDlg.h"

#include "RunnablePrototype.h"
#include "StyleHelpers.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimerEvent>
#include <QVBoxLayout>

WaitProgressDlg::WaitProgressDlg(RunnablePrototype *runnable, QWidget *parent)
    : RunnableWaitDialogPrototype(runnable, parent)
{
    resize(450, 130);
    setStyleSheet(QStringLiteral("WaitProgressDlg{background-color: white; border: 1px solid "
                                 "black;}"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("Handling ..."));
    setFontHinting(label);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setFixedWidth(380);
    layout->addStretch();
    layout->addWidget(label, 0, Qt::AlignHCenter);
    layout->addSpacing(5);
    layout->addWidget(m_progressBar, 0, Qt::AlignHCenter);
    layout->addStretch();
}

void WaitProgressDlg::timerEvent(QTimerEvent *event)
{
    // The base class handles every timer event first; only ticks of m_timerId go on to poll the
    // task.
    RunnableWaitDialogPrototype::timerEvent(event);
    if (event->timerId() != m_timerId)
        return;
    if (m_runnable->isFinished()) {
        // The timer is killed and zeroed before done(), so no later tick polls a finished task; a
        // failed task ends exec() with -1 and any other with 1.
        killTimer(m_timerId);
        m_timerId = 0;
        done(m_runnable->isFailed() ? -1 : 1);
        return;
    }
    if (!m_runnable->isStarted())
        return;
    // The range is taken once, on the first tick after the task started; a total that changes
    // later is not followed.
    if (!m_rangeSet) {
        m_progressBar->setRange(0, m_runnable->total());
        m_rangeSet = true;
    }
    m_progressBar->setValue(m_runnable->progress());
}
