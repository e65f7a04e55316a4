#ifndef LOCALHTTPSERVER_H
#define LOCALHTTPSERVER_H

// A tiny HTTP server on 127.0.0.1 for the update tests: fixed answers per
// path, "stalled" paths that send their headers and half the body, then
// hold the connection open, "streamed" paths whose body of any length is
// made as the client takes it in, with or without announcing its length, and
// "dripping" paths that send their body one byte at a time with a pause
// between. Nothing reaches the network.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>

class LocalHttpServer : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        bool stall = false;
        qint64 streamed = 0; // > 0: a body of this many bytes in place of body
        bool announceLength = true;
        int dripMs = 0; // > 0: one byte of the body per this many milliseconds
    };

    LocalHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
    }

    void setAnswer(const QString &path, const Answer &answer) { m_answers.insert(path, answer); }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    int requestCount() const { return m_requests; }
    qint64 streamedBytes() const { return m_streamedBytes; }
    QStringList requestedPaths() const { return m_paths; }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    }

    void serve(QTcpSocket *socket)
    {
        QByteArray &request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QString path = QString::fromLatin1(request.split(' ').value(1));
        ++m_requests;
        m_paths << path;
        const Answer answer = m_answers.value(path, Answer{404, QByteArray("not here")});
        const qint64 length = answer.streamed > 0 ? answer.streamed : answer.body.size();
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " X\r\n";
        if (answer.announceLength)
            head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        if (answer.streamed > 0) {
            stream(socket, answer.streamed);
            return;
        }
        if (answer.dripMs > 0) {
            drip(socket, answer.body, answer.dripMs);
            return;
        }
        if (answer.stall) {
            socket->write(answer.body.left(answer.body.size() / 2));
            return;
        }
        socket->write(answer.body);
        socket->disconnectFromHost();
    }

    void drip(QTcpSocket *socket, const QByteArray &body, int pauseMs)
    {
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<int>(0);
        connect(timer, &QTimer::timeout, socket, [socket, body, sent, timer] {
            if (*sent >= body.size() || socket->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.constData() + *sent, 1);
            ++*sent;
        });
        timer->start(pauseMs);
    }

    // Keeps at most a few chunks queued, so the server never holds the body.
    void stream(QTcpSocket *socket, qint64 total)
    {
        auto sent = std::make_shared<qint64>(0);
        auto more = [this, socket, total, sent] {
            const QByteArray chunk(64 * 1024, ' ');
            while (*sent < total && socket->bytesToWrite() < 4 * chunk.size() &&
                   socket->state() == QAbstractSocket::ConnectedState) {
                const qint64 size = qMin<qint64>(chunk.size(), total - *sent);
                socket->write(chunk.constData(), size);
                *sent += size;
                m_streamedBytes += size;
            }
            if (*sent >= total)
                socket->disconnectFromHost();
        };
        connect(socket, &QTcpSocket::bytesWritten, this, more);
        more();
    }

    QTcpServer m_server;
    QHash<QString, Answer> m_answers;
    QHash<QTcpSocket *, QByteArray> m_pending;
    int m_requests = 0;
    qint64 m_streamedBytes = 0;
    QStringList m_paths;
};

#endif // LOCALHTTPSERVER_H
