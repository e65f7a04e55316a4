/*
 * Downloads an update in two steps. startDownload fetches the manifest from the configured https
 * address under a size limit; onManifestReceived parses it, and startPackage then fetches the
 * package it names into a QSaveFile in the chosen folder. Each chunk is counted, hashed and
 * written as it arrives. On finish, the count and SHA-256 must match the manifest before the file
 * is committed and made executable for its owner. m_reply holds the one request in flight, and
 * every failure ends in error(), with any partly written file discarded.
 */
#include "DownloadWorker.h"

#include "ReplyGuard.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

namespace {

const QString installerName = QStringLiteral("installer.exe");

} // namespace

DownloadWorker::DownloadWorker(QObject *parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)),
      m_hash(QCryptographicHash::Sha256)
{}

DownloadWorker::~DownloadWorker()
{
    if (m_reply) {
        // Disconnected first, so the finished signal that the abort raises reaches no slot of an
        // object being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
    }
    discardFile();
}

void DownloadWorker::startDownload(const QString &folder, const QString &fileName)
{
    Q_UNUSED(fileName) // the package is always the one the manifest names now
    if (m_reply)
        return; // one download at a time
    m_folder = folder;
    const QUrl url = UpdateManifest::configuredUrl();
    if (!UpdateManifest::isAllowedUrl(url)) {
        emit error(tr("The update address must use a secure connection (https)."));
        return;
    }
    m_reply = m_network->get(QNetworkRequest(url));
    new ReplyGuard(m_reply, UpdateManifest::maxManifestSize,
                   tr("The update information is too large."));
    connect(m_reply, &QNetworkReply::finished, this, &DownloadWorker::onManifestReceived);
}

void DownloadWorker::abortDownload()
{
    if (m_reply)
        m_reply->abort(); // finishes the reply with OperationCanceledError
}

void DownloadWorker::onManifestReceived()
{
    // Cleared before anything is reported, so a new startDownload is accepted at once; deleteLater
    // is used because the reply is still inside its own signal.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    const ReplyGuard *guard = ReplyGuard::of(reply);
    // The guard's reason comes first, since the network error alone would not tell why the reply
    // ended.
    if (guard && !guard->reason().isEmpty()) {
        emit error(guard->reason());
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        emit error(reply->errorString());
        return;
    }
    QString reason;
    if (!UpdateManifest::parse(reply->readAll(), reply->url(), &m_manifest, &reason)) {
        emit error(reason);
        return;
    }
    startPackage();
}

void DownloadWorker::startPackage()
{
    m_file = new QSaveFile(QDir(m_folder).filePath(installerName));
    if (!m_file->open(QIODevice::WriteOnly)) {
        fail(tr("The update package cannot be written: %1").arg(m_file->errorString()));
        return;
    }
    // Reset for each package, so a retry after a failure starts from nothing.
    m_hash.reset();
    m_received = 0;
    m_writeFailed = false;
    m_reply = m_network->get(QNetworkRequest(m_manifest.packageUrl));
    new ReplyGuard(m_reply, m_manifest.size, tr("The update package is larger than announced."));
    connect(m_reply, &QNetworkReply::readyRead, this, &DownloadWorker::onPackageData);
    connect(m_reply, &QNetworkReply::finished, this, &DownloadWorker::onPackageFinished);
}

void DownloadWorker::onPackageData()
{
    const QByteArray bytes = m_reply->readAll();
    m_received += bytes.size();
    // Counted before hashing or writing, so bytes past the announced size never reach the file.
    if (m_received > m_manifest.size) {
        m_reply->abort(); // more than announced: not the package
        return;
    }
    m_hash.addData(bytes);
    if (m_file->write(bytes) != bytes.size()) {
        m_writeFailed = true;
        m_reply->abort();
        return;
    }
    emit downloadProgress(m_received);
}

void DownloadWorker::onPackageFinished()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    // These two are checked before the reply's error because each one follows an abort here, and
    // the reply's error would then only say that the operation was cancelled.
    if (m_received > m_manifest.size) {
        fail(tr("The update package is larger than announced."));
        return;
    }
    if (m_writeFailed) {
        fail(tr("The update package cannot be written: %1").arg(m_file->errorString()));
        return;
    }
    const ReplyGuard *guard = ReplyGuard::of(reply);
    if (guard && !guard->reason().isEmpty()) {
        fail(guard->reason());
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(reply->errorString());
        return;
    }
    // result().toHex() gives lower-case hex, the form in which the manifest's checksum is
    // compared.
    if (m_received != m_manifest.size || m_hash.result().toHex() != m_manifest.sha256) {
        fail(tr("The update package does not match its announced size and checksum."));
        return;
    }
    // commit moves the checked data to the installer name only at this point, so a failed download
    // never leaves a partial installer behind.
    const bool committed = m_file->commit();
    delete m_file;
    m_file = nullptr;
    const QString path = QDir(m_folder).filePath(installerName);
    // Adds owner execute to the permissions the file already has.
    if (!committed || !QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner)) {
        emit error(tr("The update package cannot be written."));
        return;
    }
    emit downloadFinished();
}

void DownloadWorker::fail(const QString &message)
{
    // fail is for failures while the file may still be open; after commit the file is gone, so
    // errors there are emitted directly.
    discardFile();
    emit error(message);
}

void DownloadWorker::discardFile()
{
    if (!m_file)
        return;
    m_file->cancelWriting();
    delete m_file; // removes the temporary file
    m_file = nullptr;
}
