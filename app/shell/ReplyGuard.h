#ifndef REPLYGUARD_H
#define REPLYGUARD_H

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class QNetworkReply;

// Keeps a network reply bounded: aborts it once its body passes the byte
// limit (also when the announced length already does), once no byte has
// arrived for the stall time-out, or once it has taken longer in all than
// the stall time-out plus what its bytes need at the slowest rate (the
// announced length, else the byte limit): a server that sends a byte now and
// then would keep it waiting for ever. The guard is a child of the reply;
// after the reply finished, reason() tells why the guard aborted it (empty
// when it did not).
class ReplyGuard : public QObject
{
    Q_OBJECT

public:
    ReplyGuard(QNetworkReply *reply, qint64 byteLimit, const QString &overLimitText);

    QString reason() const { return m_reason; }

    // The guard of the reply, or null.
    static ReplyGuard *of(const QNetworkReply *reply);

    // 30 seconds; tests shorten it.
    static int stallTimeoutMs();
    static void setStallTimeoutMs(int milliseconds);
    // 16 KiB per second, a slow line that still works; tests change it.
    static qint64 slowestBytesPerSecond();
    static void setSlowestBytesPerSecond(qint64 bytesPerSecond);

private:
    void onMetaData();
    void onProgress(qint64 received, qint64 total);
    void onStalled();
    void onTooSlow();
    void setDeadlineFor(qint64 bytes);
    void stop(const QString &reason);

    QNetworkReply *m_reply;
    qint64 m_byteLimit;
    QString m_overLimitText;
    QString m_reason;
    QTimer m_stallTimer;
    QTimer m_deadline;
    QElapsedTimer m_clock;
};

#endif // REPLYGUARD_H
