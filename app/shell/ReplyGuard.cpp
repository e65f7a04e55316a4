/*
 * Keeps one QNetworkReply within bounds by aborting it when the body passes the byte limit, when
 * no data or headers arrive for the stall time-out, or when the whole transfer outlives a deadline
 * computed from its size. The constructor wires the reply's signals to a single-shot stall timer
 * and a single-shot deadline timer and starts both. Metadata and progress restart the stall timer,
 * and a Content-Length header recomputes the deadline. Every abort goes through stop(), which
 * keeps only the first reason.
 */
#include "ReplyGuard.h"

#include "AppLog.h"

#include <QNetworkReply>

#include <climits>

namespace {

// Shared by every guard in the process; a change affects only timers started after it.
int stallTimeout = 30000;
// Bytes per second, used only by setDeadlineFor to turn a size into a time budget.
qint64 slowestRate = 16 * 1024;

} // namespace

// The reply as parent deletes the guard with the reply and lets of() find it among the reply's
// children.
ReplyGuard::ReplyGuard(QNetworkReply *reply, qint64 byteLimit, const QString &overLimitText)
    : QObject(reply), m_reply(reply), m_byteLimit(byteLimit), m_overLimitText(overLimitText)
{
    m_stallTimer.setSingleShot(true);
    connect(&m_stallTimer, &QTimer::timeout, this, &ReplyGuard::onStalled);
    connect(reply, &QNetworkReply::metaDataChanged, this, &ReplyGuard::onMetaData);
    connect(reply, &QNetworkReply::downloadProgress, this, &ReplyGuard::onProgress);
    connect(reply, &QNetworkReply::finished, &m_stallTimer, &QTimer::stop);
    m_stallTimer.start(stallTimeout);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &ReplyGuard::onTooSlow);
    connect(reply, &QNetworkReply::finished, &m_deadline, &QTimer::stop);
    m_clock.start();
    // The length is not known yet, so the byte limit is the size: 1048576 bytes at 16384 bytes per
    // second gives 64 s, plus 30 s stall time, 94 s.
    setDeadlineFor(byteLimit);
}

// The whole transfer, counted from the request, may take the stall time-out
// plus what the bytes need at the slowest rate.
void ReplyGuard::setDeadlineFor(qint64 bytes)
{
    // qMax keeps a rate of zero or less from dividing by zero; it then counts as one byte per
    // second.
    const qint64 allowed = stallTimeout + bytes * 1000 / qMax<qint64>(1, slowestRate);
    // Elapsed time is subtracted so the budget counts from construction, not from this call; the
    // clamp makes an overdue deadline fire at once and keeps the value within QTimer's int.
    const qint64 left = qBound<qint64>(0, allowed - m_clock.elapsed(), INT_MAX);
    m_deadline.start(int(left));
}

qint64 ReplyGuard::slowestBytesPerSecond()
{
    return slowestRate;
}

void ReplyGuard::setSlowestBytesPerSecond(qint64 bytesPerSecond)
{
    slowestRate = bytesPerSecond;
}

ReplyGuard *ReplyGuard::of(const QNetworkReply *reply)
{
    // Only direct children are searched, which is where the constructor puts the guard.
    return reply ? reply->findChild<ReplyGuard *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

int ReplyGuard::stallTimeoutMs()
{
    return stallTimeout;
}

void ReplyGuard::setStallTimeoutMs(int milliseconds)
{
    stallTimeout = milliseconds;
}

void ReplyGuard::onMetaData()
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // An announced length over the limit aborts before any body byte is read.
    if (length.isValid() && length.toLongLong() > m_byteLimit) {
        stop(m_overLimitText);
        return;
    }
    // Here the length is at most the byte limit, so the recomputed deadline is never later than
    // the first one.
    if (length.isValid() && m_reply->isRunning())
        setDeadlineFor(length.toLongLong());
    if (m_reply->isRunning())
        m_stallTimer.start(stallTimeout);
}

void ReplyGuard::onProgress(qint64 received, qint64 total)
{
    // total is not positive while the length is unknown, so then only received can trip the limit;
    // received also catches a body longer than announced.
    if (received > m_byteLimit || total > m_byteLimit) {
        stop(m_overLimitText);
        return;
    }
    if (m_reply->isRunning())
        m_stallTimer.start(stallTimeout);
}

void ReplyGuard::onStalled()
{
    stop(tr("The update server stopped answering."));
}

void ReplyGuard::onTooSlow()
{
    stop(tr("The update server sends too slowly."));
}

void ReplyGuard::stop(const QString &reason)
{
    // The first reason wins, and a reply that has already finished is left alone with an empty
    // reason.
    if (!m_reason.isEmpty() || !m_reply->isRunning())
        return;
    // Recorded before abort(), so code that reacts to the reply's end can already read reason().
    m_reason = reason;
    qCWarning(lcApp).noquote() << "download of" << m_reply->url().toDisplayString()
                               << "stopped:" << reason;
    m_stallTimer.stop();
    m_deadline.stop();
    m_reply->abort();
}
