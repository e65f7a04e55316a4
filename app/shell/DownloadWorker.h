#ifndef DOWNLOADWORKER_H
#define DOWNLOADWORKER_H

#include <QCryptographicHash>
#include <QObject>
#include <QPointer>

#include "UpdateManifest.h"

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

// Downloads the package the update source announces into a folder. The
// bytes go to a temporary file there; only when their count and SHA-256
// equal the manifest's does the file take the name "installer.exe" (made
// executable for its owner) and downloadFinished follow. Anything else
// removes the temporary file and reports error; an existing "installer.exe"
// is never touched by a failed download.
class DownloadWorker : public QObject
{
    Q_OBJECT

public:
    explicit DownloadWorker(QObject *parent = nullptr);
    ~DownloadWorker() override;

    // Rereads the manifest, then downloads the package it names.
    void startDownload(const QString &folder, const QString &fileName);
    // Stops a running download with error("Operation canceled"); nothing
    // happens when none runs.
    void abortDownload();

signals:
    void downloadProgress(qint64 bytesReceived);
    void downloadFinished();
    void error(const QString &message);

private:
    void onManifestReceived();
    void startPackage();
    void onPackageData();
    void onPackageFinished();
    void fail(const QString &message);
    void discardFile();

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QString m_folder;
    UpdateManifest m_manifest;
    QSaveFile *m_file = nullptr;
    QCryptographicHash m_hash;
    qint64 m_received = 0;
    bool m_writeFailed = false;
};

#endif // DOWNLOADWORKER_H
