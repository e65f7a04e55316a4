#ifndef RUNNABLEPROTOTYPE_H
#define RUNNABLEPROTOTYPE_H

#include <QRunnable>
#include <QString>

#include <atomic>

// The base of every background task. A task runs on a thread of the global
// thread pool behind a modal WaitProgressDlg, which owns and deletes it (the
// pool never does). Task and dialog exchange no signals and take no locks:
// the task writes its flags and counter, the dialog polls them.
//
// A subclass's work():
//  1. makes the object that does the work (as a rule a data-store worker);
//  2. sets m_total and points m_progress at the worker's live step counter;
//  3. calls RunnablePrototype::work(), which marks the task started;
//  4. runs the operation and sets m_failed to the negation of its success;
//  5. calls keepFinalProgress() and only then deletes the worker.
//
// While work() runs, mainDatabase() on the task's thread gives the task's own
// connection to the main database, so data-access objects work unchanged.
// When that connection cannot be opened, work() is not called and the task
// fails with the connection's error.
class RunnablePrototype : public QRunnable
{
public:
    RunnablePrototype();
    ~RunnablePrototype() override;

    void run() override;

    bool isStarted() const;
    bool isFinished() const;
    bool isFailed() const;
    int total() const;
    int progress() const;
    // Why the task did not run: its own connection to the main database
    // could not be opened (the driver's text); empty otherwise.
    QString connectionError() const;

protected:
    virtual void work();
    // False for a task that never touches the main database: it then runs
    // without a connection of its own, and does not fail for want of one.
    virtual bool usesMainDatabase() const { return true; }
    // Points m_progress at a copy of the counter's current value, held by
    // the task, so that the dialog may read it after the worker is gone.
    void keepFinalProgress();

    std::atomic<bool> m_started{false};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_failed{false};
    int m_total = 0; // published by m_started
    std::atomic<std::atomic<int> *> m_progress{nullptr};

private:
    std::atomic<int> m_finalProgress{0};
    QString m_connectionError; // published by m_finished
};

#endif // RUNNABLEPROTOTYPE_H
