#ifndef RUNNABLEWAITDIALOGPROTOTYPE_H
#define RUNNABLEWAITDIALOGPROTOTYPE_H

#include <QDialog>

class RunnablePrototype;

// A frameless dialog that owns one background task and deletes it when it
// is destroyed. exec() starts a 300 ms poll timer before the modal loop;
// subclasses poll the task in timerEvent and end the loop with done(). While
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
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

    RunnablePrototype *m_runnable;
    int m_timerId = 0;
};

#endif // RUNNABLEWAITDIALOGPROTOTYPE_H
