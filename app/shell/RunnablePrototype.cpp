/*
 * Runs one background task on a pool thread and publishes its state to a polling dialog through
 * atomics. Each store is a release and each read an acquire, so m_started publishes m_total and
 * the progress pointer, and m_finished publishes the connection error. run() opens the task's own
 * database connection when the task needs one, runs work() while it exists, and sets m_finished as
 * its very last step. keepFinalProgress replaces the live counter with a copy the task owns before
 * the worker is deleted.
 */
#include "RunnablePrototype.h"

#include "AppLog.h"
#include "TaskConnection.h"

RunnablePrototype::RunnablePrototype()
{
    // The dialog deletes the task, so the pool must not.
    setAutoDelete(false);
}

RunnablePrototype::~RunnablePrototype() = default;

void RunnablePrototype::run()
{
    if (!usesMainDatabase()) {
        work();
    } else {
        // The connection lives until the end of this branch, so it is closed after work() returns
        // and before m_finished is set.
        TaskConnection connection;
        if (connection.hasFailed()) {
            m_connectionError = connection.errorText();
            qCWarning(lcApp).noquote() << "background task not run:" << m_connectionError;
            m_failed.store(true, std::memory_order_release);
            // Setting started as well lets the dialog see a failed task instead of waiting for a
            // start that never comes.
            m_started.store(true, std::memory_order_release);
        } else {
            work();
        }
    }
    // The task's last access to itself: once the dialog sees it, the task
    // may be deleted.
    m_finished.store(true, std::memory_order_release);
}

void RunnablePrototype::work()
{
    // Subclasses call this after setting m_total and m_progress, so this release store makes both
    // visible to the dialog.
    m_started.store(true, std::memory_order_release);
}

void RunnablePrototype::keepFinalProgress()
{
    std::atomic<int> *counter = m_progress.load(std::memory_order_acquire);
    // Without a counter, or once already switched, there is nothing to copy, so repeated calls do
    // no harm.
    if (!counter || counter == &m_finalProgress)
        return;
    // The value is copied before the pointer moves, so a reader sees either the live counter or a
    // copy that already holds the last value.
    m_finalProgress.store(counter->load(std::memory_order_acquire), std::memory_order_release);
    m_progress.store(&m_finalProgress, std::memory_order_release);
}

bool RunnablePrototype::isStarted() const
{
    return m_started.load(std::memory_order_acquire);
}

QString RunnablePrototype::connectionError() const
{
    // m_connectionError is written before m_finished, so it is read only after m_finished is seen.
    return isFinished() ? m_connectionError : QString();
}

bool RunnablePrototype::isFinished() const
{
    return m_finished.load(std::memory_order_acquire);
}

bool RunnablePrototype::isFailed() const
{
    return m_failed.load(std::memory_order_acquire);
}

int RunnablePrototype::total() const
{
    return m_total;
}

int RunnablePrototype::progress() const
{
    const std::atomic<int> *counter = m_progress.load(std::memory_order_acquire);
    return counter ? counter->load(std::memory_order_acquire) : 0;
}
