/*
 * Fetches the update manifest with a size guard, parses it and compares its version with the
 * running one, reporting the outcome through signals. One reply is tracked in m_reply; a new check
 * drops the old reply, so only the latest check reports. Early outcomes are queued with a zero
 * timer, so they too arrive after checkNewVersion returns.
 */
#include "NewVersionChecker.h"

#include "ReplyGuard.h"
#include "UpdateManifest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

NewVersionChecker::NewVersionChecker(QObject *parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this))
{}

void NewVersionChecker::checkNewVersion(const QString &identifier)
{
    if (m_reply) {
        // m_reply is cleared before abort because abort emits finished at once, and
        // onManifestReceived must see the aborted reply as superseded and report nothing.
        QNetworkReply *superseded = m_reply;
        m_reply = nullptr;
        superseded->abort();
    }
    // Example: "Maker-Shell-2.1.0" gives "2.1.0"; an identifier without "-" is taken whole.
    m_runningVersion = identifier.section(QLatin1Char('-'), -1);
    const QUrl url = UpdateManifest::configuredUrl();
    if (url.isEmpty()) {
        finishLater([this] { emit newVersionNotFound(m_runningVersion); });
        return;
    }
    if (!UpdateManifest::isAllowedUrl(url)) {
        const QString message = tr("The update address must use a secure connection (https).");
        finishLater([this, message] { emit error(message); });
        return;
    }
    QNetworkRequest request(url);
    m_reply = m_network->get(request);
    new ReplyGuard(m_reply, UpdateManifest::maxManifestSize,
                   tr("The update information is too large."));
    connect(m_reply, &QNetworkReply::finished, this, &NewVersionChecker::onManifestReceived);
}

void NewVersionChecker::finishLater(std::function<void()> report)
{
    QTimer::singleShot(0, this, [this, report] {
        report();
        emit finished();
    });
}

void NewVersionChecker::finishWithError(const QString &message)
{
    emit error(message);
    emit finished();
}

void NewVersionChecker::onManifestReceived()
{
    QNetworkReply *reply = qobject_cast<QNetworkReply *>(sender());
    reply->deleteLater();
    if (reply != m_reply)
        return; // superseded by a newer check
    const ReplyGuard *guard = ReplyGuard::of(reply);
    // A reason set by the guard, such as the size limit, takes precedence over the reply's own
    // error.
    if (guard && !guard->reason().isEmpty()) {
        finishWithError(guard->reason());
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        finishWithError(reply->errorString());
        return;
    }
    UpdateManifest manifest;
    QString reason;
    if (!UpdateManifest::parse(reply->readAll(), reply->url(), &manifest, &reason)) {
        finishWithError(reason);
        return;
    }
    bool ok = false;
    const int order = UpdateManifest::compareVersions(manifest.version, m_runningVersion, &ok);
    if (!ok) {
        finishWithError(tr("The running version cannot be compared."));
        return;
    }
    // Only a strictly newer manifest counts as new; an equal or older one reports the manifest's
    // version as the latest.
    if (order > 0)
        emit newVersionFound(manifest.size, manifest.fileName, manifest.notes);
    else
        emit newVersionNotFound(manifest.version);
    emit finished();
}
