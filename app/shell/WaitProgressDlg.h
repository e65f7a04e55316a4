#ifndef WAITPROGRESSDLG_H
#define WAITPROGRESSDLG_H

#include "RunnableWaitDialogPrototype.h"

class QProgressBar;

// "Handling ..." with a progress bar over a background task. Each tick shows
// the task's progress once it has started, and ends exec() with 1 when the
// task finished and -1 when it failed.
//
// Use: task = new SomeRunnable(...); WaitProgressDlg dialog(task);
// QThreadPool::globalInstance()->start(task, 0); ok = dialog.exec() == 1;
class WaitProgressDlg : public RunnableWaitDialogPrototype
{
    Q_OBJECT

public:
    WaitProgressDlg(RunnablePrototype *runnable, QWidget *parent = nullptr);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QProgressBar *m_progressBar = nullptr;
    bool m_rangeSet = false;
};

#endif // WAITPROGRESSDLG_H
