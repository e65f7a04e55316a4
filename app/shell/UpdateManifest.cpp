/*
 * Reads the update manifest's address from Settings.ini, decides which URLs may be fetched,
 * compares dotted numeric versions, and turns manifest JSON into an UpdateManifest. parse fills a
 * local copy, uses compareVersions only to check that the version parses, resolves the package URL
 * against the manifest's own URL and passes it through isAllowedUrl. The caller's manifest is
 * written only when every check passes, and otherwise only the reason is.
 */
#include "UpdateManifest.h"

#include "MainDatabase.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QVector>

namespace {

// Values are appended to parts; an empty version, an empty piece such as the middle of "1..2", or
// a non-number gives false. The explicit check rejects a leading '+', which the number parse would
// accept.
bool versionParts(const QString &version, QVector<qulonglong> *parts)
{
    if (version.isEmpty())
        return false;
    for (const QString &piece : version.split(QLatin1Char('.'))) {
        bool ok = false;
        const qulonglong value = piece.toULongLong(&ok);
        if (!ok || piece.startsWith(QLatin1Char('+')))
            return false;
        parts->append(value);
    }
    return true;
}

} // namespace

QUrl UpdateManifest::configuredUrl()
{
    // Settings.ini is read again on every call, so edits take effect without a restart.
    QSettings settings(appDirPath + QStringLiteral("/Settings.ini"), QSettings::IniFormat);
    const QString text =
        settings.value(QStringLiteral("AppUpdate/manifestUrl")).toString().trimmed();
    // Empty text gives an invalid URL, which isAllowedUrl rejects.
    return text.isEmpty() ? QUrl() : QUrl(text);
}

bool UpdateManifest::isAllowedUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    // Plain http is allowed only to a loopback address literal; a host name such as "localhost"
    // makes a null address and is refused.
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

int UpdateManifest::compareVersions(const QString &a, const QString &b, bool *ok)
{
    QVector<qulonglong> left, right;
    *ok = versionParts(a, &left) && versionParts(b, &right);
    if (!*ok)
        return 0;
    const int count = qMax(left.size(), right.size());
    // Padding with zeros makes "1.2" equal "1.2.0"; "1.10" against "1.9" compares 10 with 9 and
    // gives 1.
    left.resize(count);
    right.resize(count);
    for (int i = 0; i < count; ++i) {
        if (left[i] != right[i])
            return left[i] < right[i] ? -1 : 1;
    }
    return 0;
}

bool UpdateManifest::parse(const QByteArray &json, const QUrl &baseUrl, UpdateManifest *manifest,
                           QString *reason)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    const QJsonObject object = document.object();
    // Lowercase hex only, exactly 64 digits.
    const QRegularExpression hexHash(QStringLiteral("^[0-9a-f]{64}$"));
    const QJsonValue size = object.value(QStringLiteral("size"));
    UpdateManifest read;
    read.version = object.value(QStringLiteral("version")).toString();
    read.fileName = object.value(QStringLiteral("fileName")).toString();
    // A size that is not a JSON number becomes -1, which the check below rejects.
    read.size = size.isDouble() ? qint64(size.toDouble()) : -1;
    read.sha256 = object.value(QStringLiteral("sha256")).toString().toLatin1();
    // A relative url is resolved against the manifest's address; the raw text is tested for
    // emptiness below, because an empty url would resolve to the base itself.
    read.packageUrl = baseUrl.resolved(QUrl(object.value(QStringLiteral("url")).toString()));
    read.notes = object.value(QStringLiteral("notes")).toString();

    bool numbers = false;
    // The version is compared with itself only to learn whether it parses.
    compareVersions(read.version, read.version, &numbers);
    // Comparing the truncated size with the JSON number rejects fractions: 1.5 becomes 1, which
    // differs from 1.5.
    if (parseError.error != QJsonParseError::NoError || !document.isObject() || !numbers ||
        read.fileName.isEmpty() || read.size <= 0 || double(read.size) != size.toDouble() ||
        !hexHash.match(QString::fromLatin1(read.sha256)).hasMatch() ||
        object.value(QStringLiteral("url")).toString().isEmpty()) {
        *reason = tr("The update information is not readable.");
        return false;
    }
    if (read.size > maxPackageSize) {
        *reason = tr("The update package is announced larger than any installer can be.");
        return false;
    }
    if (!isAllowedUrl(read.packageUrl)) {
        *reason = tr("The update package is not offered over a secure connection.");
        return false;
    }
    *manifest = read;
    return true;
}
