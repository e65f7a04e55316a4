#ifndef NEWVERSIONCHECKER_H
#define NEWVERSIONCHECKER_H

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the configured update source (see UpdateManifest) whether a package
// newer than the running version exists. Every check ends with exactly one
// of newVersionFound, newVersionNotFound or error, then finished; all of them
// arrive through the event loop, never from inside checkNewVersion.
class NewVersionChecker : public QObject
{
    Q_OBJECT

public:
    explicit NewVersionChecker(QObject *parent = nullptr);

    // identifier: maker, product and running version joined by "-"; the
    // version is the text after the last "-".
    void checkNewVersion(const QString &identifier);

signals:
    void newVersionFound(const qint64 &fileSize, const QString &fileName, const QString &notes);
    void newVersionNotFound(const QString &latestVersion);
    void error(const QString &message);
    void finished();

private:
    void onManifestReceived();
    void finishWithError(const QString &message);
    void finishLater(std::function<void()> report);

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QString m_runningVersion;
};

#endif // NEWVERSIONCHECKER_H
