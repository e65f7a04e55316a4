#ifndef TESTSCHEDULER_H
#define TESTSCHEDULER_H

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A print scheduler of a test's own: the system's scheduler program run on a
// configuration of its own in a temporary folder, listening on a local socket
// only, so that a test may stop it, refuse its jobs or fill it without
// touching the machine's spooler. Its queues hold every job they take
// (nothing is printed), so the jobs a print handed over can be counted.
// Ended when it goes.
class TestScheduler
{
public:
    // Why no scheduler of its own can run here; empty when one can.
    static QString unavailableReason();

    TestScheduler();
    ~TestScheduler();
    TestScheduler(const TestScheduler &) = delete;
    TestScheduler &operator=(const TestScheduler &) = delete;

    bool isRunning() const { return m_running; }
    // What went wrong when it is not running.
    QString errorText() const { return m_error; }
    // Sends this process's print requests here from now on. Only threads that
    // have not asked the spooler anything yet follow, so a test calls it
    // before anything prints or lists printers.
    void serveThisProcess() const;

    // A queue that takes jobs and holds them.
    bool addQueue(const QString &name);
    // The queue takes new jobs, or refuses them.
    bool setAccepting(const QString &name, bool accepting);
    // The jobs the queue took, by job id.
    int jobCount(const QString &name);
    // Stops the scheduler as a hung one is (it answers nothing), and lets it
    // go on again.
    bool pause();
    bool resume();
    // Ends the scheduler and starts it again, its queues and jobs kept, as an
    // update of the system's spooler does.
    bool restart();

private:
    void start();
    void stop();
    bool writeConfiguration();
    bool run(const QString &program, const QStringList &arguments, QString *output = nullptr);

    QTemporaryDir m_dir;
    QProcess m_scheduler;
    QString m_socket;
    QString m_error;
    bool m_running = false;
    bool m_paused = false;
};

#endif // TESTSCHEDULER_H
