#ifndef RUNNABLEWAITDIALOGPROTOTYPE_H
#define RUNNABLEWAITDIALOGPROTOTYPE_H

#include <QDialog>

class QEventLoop;
class RunnablePrototype;

// A frameless dialog that owns one background task and deletes it when it
// is destroyed. exec() starts a 300 ms poll timer and runs the modal loop;
// subclasses poll the task in timerEvent and end exec() with done(), which
// works at any moment, also before the loop has started. While
// the task has not finished the dialog refuses to close (Escape, a close from
// the system, reject()), because it must outlive the task.
class RunnableWaitDialogPrototype : public QDialog
{
    Q_OBJECT

public:
    RunnableWaitDialogPrototype(RunnablePrototype *runnable, QWidget *parent = nullptr);
    ~RunnableWaitDialogPrototype() override;

public slots:
    int exec() override;
    void done(int result) override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

    RunnablePrototype *m_runnable;
    int m_timerId = 0;

private:
    QEventLoop *m_loop = nullptr; // while exec() runs its loop
    bool m_ended = false;         // done() since exec() began
};

#endif // RUNNABLEWAITDIALOGPROTOTYPE_H
