#ifndef UPDATEMANIFEST_H
#define UPDATEMANIFEST_H

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QUrl>

// What the update source announces about the newest package: one JSON object
// with "version" (dotted numbers), "fileName", "size" (bytes), "sha256"
// (lower-case hex), "url" (of the package, relative to the manifest's
// address) and "notes". The address of the manifest is the setting
// "AppUpdate/manifestUrl" of "Settings.ini"; empty means: no update source.
class UpdateManifest
{
    Q_DECLARE_TR_FUNCTIONS(UpdateManifest)

public:
    QString version;
    QString fileName;
    qint64 size = 0;
    QByteArray sha256; // lower-case hex, 64 characters
    QUrl packageUrl;   // resolved against the manifest's address
    QString notes;

    // No real manifest comes near this; a longer answer is refused unread.
    static constexpr qint64 maxManifestSize = 1024 * 1024;
    // A package announced larger than any installer could be is refused
    // before its download starts.
    static constexpr qint64 maxPackageSize = qint64(2) * 1024 * 1024 * 1024;

    // Reads a manifest fetched from baseUrl; false with a reason when any
    // field is missing or malformed, the package is announced larger than
    // maxPackageSize or its address is not allowed.
    static bool parse(const QByteArray &json, const QUrl &baseUrl, UpdateManifest *manifest,
                      QString *reason);
    // The configured manifest address, empty when none is set.
    static QUrl configuredUrl();
    // Only https carries a hash worth trusting; plain http is accepted for a
    // loopback address alone (a server on this machine).
    static bool isAllowedUrl(const QUrl &url);
    // Compares dotted versions part by part as numbers (missing parts are 0):
    // negative, zero or positive like a - b. False in *ok when either holds a
    // part that is not a number.
    static int compareVersions(const QString &a, const QString &b, bool *ok);
};

#endif // UPDATEMANIFEST_H
