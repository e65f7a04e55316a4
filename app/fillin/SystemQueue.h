#ifndef SYSTEMQUEUE_H
#define SYSTEMQUEUE_H

#include "PrinterSeam.h"

#include <QByteArray>
#include <QString>
#include <memory>

struct _http_s;
class SpoolerWatchdog;
struct cups_dest_s;
struct _cups_dinfo_s;

// A queue of the system's spooler, over a connection of its own. The queue
// and what it supports are asked for once; each job is then one request
// that carries its copy count, its paper and its document whole (its pages
// are not scaled to another paper), and counts only once the spooler gave it
// a job id. Every exchange with the spooler has a time limit: a spooler that
// stops answering (stopped, or hung) refuses the job once the limit passed,
// instead of holding the print for as long as it is stopped.
class SystemQueue : public PrinterSeam::Queue
{
public:
    // Null when no spooler runs or it does not list a queue of that name
    // ("name/instance" names an instance of the queue "name"). A spooler
    // that does not answer gives a queue that refuses every job, saying so.
    static std::unique_ptr<SystemQueue> open(const QString &printerName);
    ~SystemQueue() override;
    SystemQueue(const SystemQueue &) = delete;
    SystemQueue &operator=(const SystemQueue &) = delete;

    int submitJob(const PrinterSeam::SpoolJob &job) override;
    QString refusalReason() const override { return m_refusalReason; }

    // How long the spooler may take to answer one exchange, in seconds (30),
    // from the next exchange on. Tests shorten it.
    static void setAnswerTimeout(int seconds);
    static int answerTimeout();

private:
    explicit SystemQueue(_http_s *http);
    bool resolve(const QByteArray &name, const QByteArray &instance);
    bool askScheduler(const QByteArray &name);
    int printJob(const PrinterSeam::SpoolJob &job);
    int createAndSendJob(const PrinterSeam::SpoolJob &job);
    void beginExchange();
    void endExchange();
    // Why the request that just failed did: the spooler's words, or that it
    // did not answer in time, or that the connection to it was lost.
    void keepRefusalReason();
    static QString unansweredText();

    _http_s *m_http;
    std::unique_ptr<SpoolerWatchdog> m_watchdog;
    cups_dest_s *m_dest = nullptr;
    _cups_dinfo_s *m_info = nullptr;
    // The queue's address on the spooler and the path its requests go to;
    // empty for a queue the spooler only knows of (found on the network and
    // not yet set up), which takes its jobs in two requests (m_dest and
    // m_info are for those only).
    QByteArray m_uri;
    QByteArray m_resource;
    // The last exchange ran out of time, or the spooler answered it at all.
    bool m_timedOut = false;
    bool m_answered = true;
    // The scheduler did not answer while the queue was looked up.
    bool m_unanswered = false;
    QString m_refusalReason;
};

#endif // SYSTEMQUEUE_H
