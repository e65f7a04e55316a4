#ifndef SYSTEMQUEUE_H
#define SYSTEMQUEUE_H

#include "PrinterSeam.h"

#include <QByteArray>
#include <QString>
#include <memory>

struct cups_dest_s;
struct _cups_dinfo_s;

// A queue of the system's spooler, over the connection the spooler's library
// keeps for this thread. The queue and what it supports are asked for once;
// each job is then one request that carries its copy count, its paper and
// its document whole (its pages are not scaled to another paper), and counts
// only once the spooler gave it a job id.
class SystemQueue : public PrinterSeam::Queue
{
public:
    // Null when the spooler does not list a queue of that name
    // ("name/instance" names an instance of the queue "name").
    static std::unique_ptr<SystemQueue> open(const QString &printerName);
    ~SystemQueue() override;
    SystemQueue(const SystemQueue &) = delete;
    SystemQueue &operator=(const SystemQueue &) = delete;

    int submitJob(const PrinterSeam::SpoolJob &job) override;
    QString refusalReason() const override { return m_refusalReason; }

private:
    SystemQueue(cups_dest_s *dest, _cups_dinfo_s *info);
    int printJob(const PrinterSeam::SpoolJob &job);
    int createAndSendJob(const PrinterSeam::SpoolJob &job);
    // The spooler's words for the request that just failed.
    void keepRefusalReason();

    cups_dest_s *m_dest;
    _cups_dinfo_s *m_info;
    // The queue's address on the spooler and the path its requests go to;
    // empty for a queue the spooler only knows of (found on the network and
    // not yet set up), which takes its jobs in two requests.
    QByteArray m_uri;
    QByteArray m_resource;
    QString m_refusalReason;
};

#endif // SYSTEMQUEUE_H
