#ifndef REPLYGUARD_H
#define REPLYGUARD_H

#include <QObject>
#include <QString>
#include <QTimer>

class QNetworkReply;

// Keeps a network reply bounded: aborts it once its body passes the byte
// limit (also when the announced length already does) or once no byte has
// arrived for the stall time-out. The guard is a child of the reply; after
// the reply finished, reason() tells why the guard aborted it (empty when it
// did not).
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

private:
    void onMetaData();
    void onProgress(qint64 received, qint64 total);
    void onStalled();
    void stop(const QString &reason);

    QNetworkReply *m_reply;
    qint64 m_byteLimit;
    QString m_overLimitText;
    QString m_reason;
    QTimer m_stallTimer;
};

#endif // REPLYGUARD_H
