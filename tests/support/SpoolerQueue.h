#ifndef SPOOLERQUEUE_H
#define SPOOLERQUEUE_H

#include <QList>
#include <QString>
#include <QTemporaryDir>

// A print queue of this machine's spooler, made for one test under a name
// of its own, that writes each job it prints as a PDF file into a folder of
// its own; removed again when it goes. Needs a running scheduler with its
// PDF-writing driver (scripts/spooler.sh starts one) and the right to add
// queues.
class SpoolerQueue
{
public:
    // Why no queue can be made here; empty when one can.
    static QString unavailableReason();

    SpoolerQueue();
    ~SpoolerQueue();
    SpoolerQueue(const SpoolerQueue &) = delete;
    SpoolerQueue &operator=(const SpoolerQueue &) = delete;

    bool isReady() const { return m_ready; }
    QString name() const { return m_name; }
    // The queue takes new jobs, or refuses them.
    bool setAccepting(bool accepting);

    struct Job
    {
        int id;
        QString file;
    };
    // The jobs printed, by job id, once the queue has none left to print
    // (waits up to the time limit).
    QList<Job> printedJobs(int timeoutMs = 120000) const;

private:
    QString m_name;
    QString m_config;
    QTemporaryDir m_output;
    bool m_ready = false;
};

#endif // SPOOLERQUEUE_H
