/*
 * Runs the update check and the package download against a local HTTP server, with each test
 * setting the answers per path. init points the application folder at a temporary directory,
 * starts a new server that serves the package, and empties the downloads folder. The manifest
 * address is written into Settings.ini, which is where the checker and the download worker read
 * it. NewVersionChecker reports through newVersionFound, newVersionNotFound, error and finished,
 * while DownloadWorker reports through downloadProgress, downloadFinished and error. ReplyGuard's
 * stall time-out and slowest rate are static, so cleanup resets them to 30000 ms and 16 KiB/s
 * after tests that change them.
 */
#include "DownloadWorker.h"
#include "LocalHttpServer.h"
#include "MainDatabase.h"
#include "NewVersionChecker.h"
#include "ReplyGuard.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString identifier = QStringLiteral("Korvex-Slipwright-02.03.01.05");

// Builds a manifest whose size and hash match the package unless they are given. A size of -1
// means the package's real size, and an empty hash means its hex SHA-256. The url is relative and
// is fetched from the manifest's own server, as the requested paths in goodPackageBecomesInstaller
// show.
QByteArray manifest(const QString &version, const QByteArray &package, qint64 size = -1,
                    QByteArray sha256 = QByteArray())
{
    if (sha256.isEmpty())
        sha256 = QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex();
    // JSON numbers are doubles, so the size is converted; 300014 fits exactly.
    QJsonObject object{{"version", version},
                       {"fileName", "Slipwright-setup-" + version},
                       {"size", double(size < 0 ? package.size() : size)},
                       {"sha256", QString::fromLatin1(sha256)},
                       {"url", "package.bin"},
                       {"notes", "Faster batch printing."}};
    return QJsonDocument(object).toJson();
}

QStringList filesIn(const QString &folder)
{
    // Hidden files are listed too, so any leftover partial or temporary file in the downloads
    // folder would show up in the comparisons.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestUpdateChecker : public QObject
{
    Q_OBJECT

    QTemporaryDir m_appDir;
    QTemporaryDir m_downloads;
    // Recreated in init and deleted in cleanup for every test row, so request counts and requested
    // paths start from zero each time.
    LocalHttpServer *m_server = nullptr;
    // 300000 filler bytes plus a 14-byte tail, 300014 bytes in all.
    const QByteArray m_package = QByteArray(300000, 'p') + QByteArray("end of package");

    void setManifestUrl(const QString &url)
    {
        // Written to Settings.ini in the application folder, which cleanup removes again.
        QSettings settings(appDirPath + QStringLiteral("/Settings.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("AppUpdate/manifestUrl"), url);
    }

    void serveManifest(const QByteArray &json)
    {
        // Serves the manifest first, then points the settings at its local address.
        m_server->setAnswer(QStringLiteral("/manifest.json"), {200, json});
        setManifestUrl(m_server->url(QStringLiteral("/manifest.json")).toString());
    }

private slots:
    void init()
    {
        appDirPath = m_appDir.path();
        m_server = new LocalHttpServer;
        m_server->setAnswer(QStringLiteral("/package.bin"), {200, m_package});
        // Removing and recreating the folder empties it between rows, since the QTemporaryDir
        // lives as long as the test object.
        QDir(m_downloads.path()).removeRecursively();
        QDir().mkpath(m_downloads.path());
    }

    void cleanup()
    {
        ReplyGuard::setStallTimeoutMs(30000);
        ReplyGuard::setSlowestBytesPerSecond(16 * 1024);
        delete m_server;
        // Without this, the next test would still find the last manifest address.
        // emptyAddressAsksNobody relies on no address being set.
        QFile::remove(appDirPath + QStringLiteral("/Settings.ini"));
    }

    void comparesWithRunningVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("newer");
        QTest::newRow("newer revision") << "2.3.2" << true;
        QTest::newRow("newer major") << "10.0" << true;
        QTest::newRow("same") << "02.03.01.05" << false;
        QTest::newRow("same, other spelling") << "2.3.1.5" << false;
        QTest::newRow("older") << "2.3.1" << false;
    }

    void comparesWithRunningVersion()
    {
        QFETCH(QString, version);
        QFETCH(bool, newer);
        serveManifest(manifest(version, m_package));
        NewVersionChecker checker;
        QSignalSpy found(&checker, &NewVersionChecker::newVersionFound);
        QSignalSpy notFound(&checker, &NewVersionChecker::newVersionNotFound);
        QSignalSpy errors(&checker, &NewVersionChecker::error);
        QSignalSpy finished(&checker, &NewVersionChecker::finished);
        checker.checkNewVersion(identifier);
        // finished is emitted exactly once, so this wait ends whether a version is found or not.
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(errors.count(), 0);
        QCOMPARE(found.count(), newer ? 1 : 0);
        QCOMPARE(notFound.count(), newer ? 0 : 1);
        if (newer) {
            // newVersionFound carries the size, the file name and the notes from the manifest, in
            // that order.
            QCOMPARE(found.at(0).at(0).toLongLong(), qint64(m_package.size()));
            QCOMPARE(found.at(0).at(1).toString(), "Slipwright-setup-" + version);
            QCOMPARE(found.at(0).at(2).toString(), QStringLiteral("Faster batch printing."));
        }
    }

    void failures_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("answer"); // empty: the path is not served
        QTest::addColumn<int>("requests");
        // Truncated JSON and a manifest without sha256 each fail after one request, and an
        // unserved path fails on the 404. A plain http address on another host is refused without
        // any request, as the count of zero shows.
        QTest::newRow("bad json") << "/manifest.json" << QByteArray("{\"version\": ") << 1;
        QTest::newRow("missing hash") << "/manifest.json"
                                      << QByteArray("{\"version\":\"9\",\"fileName\":\"a-9\","
                                                    "\"size\":3,\"url\":\"p\"}")
                                      << 1;
        QTest::newRow("404") << "/nothing.json" << QByteArray() << 1;
        QTest::newRow("plain http elsewhere")
            << "http://updates.example.com/manifest.json" << QByteArray() << 0;
    }

    void failures()
    {
        QFETCH(QString, address);
        QFETCH(QByteArray, answer);
        QFETCH(int, requests);
        if (!answer.isEmpty())
            m_server->setAnswer(address, {200, answer});
        // Relative rows are pointed at the local server; the absolute row is written as it is.
        setManifestUrl(address.startsWith('/') ? m_server->url(address).toString() : address);
        NewVersionChecker checker;
        QSignalSpy errors(&checker, &NewVersionChecker::error);
        QSignalSpy finished(&checker, &NewVersionChecker::finished);
        checker.checkNewVersion(identifier);
        QVERIFY(finished.wait(10000));
        QCOMPARE(errors.count(), 1);
        // Every failure carries a non-empty message.
        QVERIFY(!errors.at(0).at(0).toString().isEmpty());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(m_server->requestCount(), requests);
    }

    void emptyAddressAsksNobody()
    {
        NewVersionChecker checker;
        QSignalSpy notFound(&checker, &NewVersionChecker::newVersionNotFound);
        QSignalSpy finished(&checker, &NewVersionChecker::finished);
        // No manifest address is set, since cleanup removed Settings.ini.
        checker.checkNewVersion(identifier);
        QCOMPARE(finished.count(), 0); // reported through the event loop
        QVERIFY(finished.wait(10000));
        QCOMPARE(notFound.count(), 1);
        QCOMPARE(m_server->requestCount(), 0);
    }

    void goodPackageBecomesInstaller()
    {
        serveManifest(manifest("3.0", m_package));
        DownloadWorker worker;
        QSignalSpy done(&worker, &DownloadWorker::downloadFinished);
        QSignalSpy errors(&worker, &DownloadWorker::error);
        QSignalSpy progress(&worker, &DownloadWorker::downloadProgress);
        // The worker fetches the manifest itself before the package, as requestedPaths shows
        // below.
        worker.startDownload(m_downloads.path(), QStringLiteral("Slipwright-setup-3.0"));
        QVERIFY(done.wait(10000));
        QCOMPARE(errors.count(), 0);
        // The last progress report equals the full package size.
        QCOMPARE(progress.last().at(0).toLongLong(), qint64(m_package.size()));
        // Exactly one file is left. It is named installer.exe rather than the manifest's file
        // name, and it is marked executable for its owner.
        QCOMPARE(filesIn(m_downloads.path()), QStringList{QStringLiteral("installer.exe")});
        QFile installer(m_downloads.filePath(QStringLiteral("installer.exe")));
        QVERIFY(installer.permissions().testFlag(QFile::ExeOwner));
        QVERIFY(installer.open(QIODevice::ReadOnly));
        QCOMPARE(installer.readAll(), m_package);
        QCOMPARE(m_server->requestedPaths(),
                 (QStringList{QStringLiteral("/manifest.json"), QStringLiteral("/package.bin")}));
    }

    void mismatchedPackageIsDropped_data()
    {
        QTest::addColumn<qint64>("announcedSize");
        QTest::addColumn<QByteArray>("announcedHash");
        const QByteArray otherHash =
            QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex();
        // A hash that does not match, or a size one byte off in either direction, must each end in
        // an error.
        QTest::newRow("wrong hash, right size") << qint64(-1) << otherHash;
        QTest::newRow("announced larger") << qint64(m_package.size() + 1) << QByteArray();
        QTest::newRow("announced smaller") << qint64(m_package.size() - 1) << QByteArray();
    }

    void mismatchedPackageIsDropped()
    {
        QFETCH(qint64, announcedSize);
        QFETCH(QByteArray, announcedHash);
        // An older installer.exe is planted first. After the failed download it must still be the
        // only file and unchanged, so a rejected package does not replace it.
        QFile old(m_downloads.filePath(QStringLiteral("installer.exe")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the installer of an earlier download");
        old.close();
        serveManifest(manifest("3.0", m_package, announcedSize, announcedHash));
        DownloadWorker worker;
        QSignalSpy done(&worker, &DownloadWorker::downloadFinished);
        QSignalSpy errors(&worker, &DownloadWorker::error);
        worker.startDownload(m_downloads.path(), QStringLiteral("Slipwright-setup-3.0"));
        QVERIFY(errors.wait(10000));
        QCOMPARE(done.count(), 0);
        QCOMPARE(filesIn(m_downloads.path()), QStringList{QStringLiteral("installer.exe")});
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("the installer of an earlier download"));
    }

    void abortMidTransfer()
    {
        // The third field, as in the stall tests, makes the server stop sending before the end, so
        // the transfer is still running when abortDownload is called.
        m_server->setAnswer(QStringLiteral("/package.bin"), {200, m_package, true});
        serveManifest(manifest("3.0", m_package));
        DownloadWorker worker;
        QSignalSpy progress(&worker, &DownloadWorker::downloadProgress);
        QSignalSpy errors(&worker, &DownloadWorker::error);
        worker.startDownload(m_downloads.path(), QStringLiteral("Slipwright-setup-3.0"));
        // Waits until the package transfer has started before aborting.
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), 10000);
        worker.abortDownload();
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 10000);
        // The abort reports Qt's network cancel text and leaves no file behind.
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Operation canceled"));
        QVERIFY(filesIn(m_downloads.path()).isEmpty());
    }

    void hugeManifestIsRefused_data()
    {
        QTest::addColumn<bool>("announced");
        QTest::newRow("length announced") << true;
        QTest::newRow("length not announced") << false;
    }

    // A manifest of 1 GB is refused once it passes 1 MiB: the error comes
    // long before the server could have sent it all.
    void hugeManifestIsRefused()
    {
        QFETCH(bool, announced);
        LocalHttpServer::Answer answer;
        // 1 GiB is streamed, with or without its length announced in advance.
        answer.streamed = qint64(1024) * 1024 * 1024;
        answer.announceLength = announced;
        m_server->setAnswer(QStringLiteral("/manifest.json"), answer);
        setManifestUrl(m_server->url(QStringLiteral("/manifest.json")).toString());
        NewVersionChecker checker;
        QSignalSpy errors(&checker, &NewVersionChecker::error);
        QSignalSpy finished(&checker, &NewVersionChecker::finished);
        checker.checkNewVersion(identifier);
        QVERIFY(finished.wait(30000));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(),
                 QStringLiteral("The update information is too large."));
        QVERIFY(m_server->streamedBytes() < 64 * 1024 * 1024);
    }

    // A size no installer has is refused before the package is asked for.
    void absurdSizeIsRefusedBeforeDownloading()
    {
        // 1e15 bytes is announced for a package of 300014 bytes.
        serveManifest(manifest("3.0", m_package, qint64(1e15)));
        DownloadWorker worker;
        QSignalSpy errors(&worker, &DownloadWorker::error);
        worker.startDownload(m_downloads.path(), QStringLiteral("Slipwright-setup-3.0"));
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.at(0).at(0).toString(),
                 QStringLiteral("The update package is announced larger than any installer "
                                "can be."));
        // Only the manifest was requested; the package never was.
        QCOMPARE(m_server->requestedPaths(), QStringList{QStringLiteral("/manifest.json")});
        QVERIFY(filesIn(m_downloads.path()).isEmpty());
    }

    void stalledServerTimesOut_data()
    {
        QTest::addColumn<bool>("package");
        QTest::newRow("manifest of the check") << false;
        QTest::newRow("package of the download") << true;
    }

    // A server that stops sending (here for longer than a shortened time-out)
    // ends the check or the download with an error; nothing is left behind.
    void stalledServerTimesOut()
    {
        QFETCH(bool, package);
        // A 300 ms stall limit keeps the test short; cleanup resets it to 30000.
        ReplyGuard::setStallTimeoutMs(300);
        // The total time allowed stays far off: the stall alone ends it.
        ReplyGuard::setSlowestBytesPerSecond(1);
        const QString stopped = QStringLiteral("The update server stopped answering.");
        if (!package) {
            m_server->setAnswer(QStringLiteral("/manifest.json"),
                                {200, manifest("3.0", m_package), true});
            setManifestUrl(m_server->url(QStringLiteral("/manifest.json")).toString());
            NewVersionChecker checker;
            QSignalSpy errors(&checker, &NewVersionChecker::error);
            QSignalSpy finished(&checker, &NewVersionChecker::finished);
            checker.checkNewVersion(identifier);
            QVERIFY(finished.wait(10000));
            QCOMPARE(errors.count(), 1);
            QCOMPARE(errors.at(0).at(0).toString(), stopped);
            return;
        }
        // The package stalls, while the manifest is served in full.
        m_server->setAnswer(QStringLiteral("/package.bin"), {200, m_package, true});
        serveManifest(manifest("3.0", m_package));
        DownloadWorker worker;
        QSignalSpy errors(&worker, &DownloadWorker::error);
        QSignalSpy done(&worker, &DownloadWorker::downloadFinished);
        worker.startDownload(m_downloads.path(), QStringLiteral("Slipwright-setup-3.0"));
        QVERIFY(errors.wait(10000));
        QCOMPARE(errors.at(0).at(0).toString(), stopped);
        QCOMPARE(done.count(), 0);
        QVERIFY(filesIn(m_downloads.path()).isEmpty());
    }

    void drippingServerIsCutOff_data()
    {
        QTest::addColumn<bool>("package");
        QTest::newRow("manifest of the check") << false;
        QTest::newRow("package of the download") << true;
    }

    // A server that sends a byte now and then (never for as long as the stall
    // time-out) ends the check or the download once the transfer has taken
    // longer than the stall time-out and its size at the slowest rate (here
    // 1 MB/s, so the 300 KB package may take 2.3 s in all).
    void drippingServerIsCutOff()
    {
        QFETCH(bool, package);
        // A 20 ms drip never reaches the 2 s stall limit, so only the total-time rule can end the
        // transfer. A manifest of a few hundred bytes at one byte per 20 ms takes several seconds,
        // past its allowance of just over 2 s.
        ReplyGuard::setStallTimeoutMs(2000);
        ReplyGuard::setSlowestBytesPerSecond(1000 * 1000);
        const QString tooSlow = QStringLiteral("The update server sends too slowly.");
        LocalHttpServer::Answer dripping{200, manifest("3.0", m_package)};
        dripping.dripMs = 20;
        if (!package) {
            m_server->setAnswer(QStringLiteral("/manifest.json"), dripping);
            setManifestUrl(m_server->url(QStringLiteral("/manifest.json")).toString());
            NewVersionChecker checker;
            QSignalSpy errors(&checker, &NewVersionChecker::error);
            QSignalSpy finished(&checker, &NewVersionChecker::finished);
            checker.checkNewVersion(identifier);
            QVERIFY(finished.wait(10000));
            QCOMPARE(errors.count(), 1);
            QCOMPARE(errors.at(0).at(0).toString(), tooSlow);
        } else {
            // The package gets the same drip. At that pace 300014 bytes would take far longer than
            // its 2.3 s allowance.
            dripping.body = m_package;
            m_server->setAnswer(QStringLiteral("/package.bin"), dripping);
            serveManifest(manifest("3.0", m_package));
            DownloadWorker worker;
            QSignalSpy errors(&worker, &DownloadWorker::error);
            QSignalSpy done(&worker, &DownloadWorker::downloadFinished);
            worker.startDownload(m_downloads.path(), QStringLiteral("Slipwright-setup-3.0"));
            QVERIFY(errors.wait(10000));
            QCOMPARE(errors.at(0).at(0).toString(), tooSlow);
            QCOMPARE(done.count(), 0);
            QVERIFY(filesIn(m_downloads.path()).isEmpty());
        }
    }

    void plainHttpElsewhereIsRefused()
    {
        // The refusal comes at once. The error count is checked without waiting, and the local
        // server sees no request.
        setManifestUrl(QStringLiteral("http://updates.example.com/manifest.json"));
        DownloadWorker worker;
        QSignalSpy errors(&worker, &DownloadWorker::error);
        worker.startDownload(m_downloads.path(), QStringLiteral("x"));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(m_server->requestCount(), 0);
    }
};

QTEST_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"
