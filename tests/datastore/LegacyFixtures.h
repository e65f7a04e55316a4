#pragma once

// Real outside files for the legacy-source tests: workbooks written by Python's own
// spreadsheet writers, and an Access database that nobody here wrote (Monitor.mdb from
// Debian's mrtg-contrib package, fetched and unpacked without installing it).

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QString>

namespace LegacyFixtures {

// Runs a program with an argument list (no shell); true when it ended with exit code 0.
inline bool run(const QString &program, const QStringList &arguments, const QString &folder,
                QString *output, int timeoutMs = 120000)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForStarted() && process.waitForFinished(timeoutMs);
    *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The Debian interpreter, which has the packaged writers, before any other on PATH.
inline QString python()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

inline bool makeWorkbooks(const QString &folder, QString *output)
{
    return run(python(), {QStringLiteral(SW_TEST_DATA_DIR "/make_legacy_fixtures.py"), folder},
               folder, output);
}

// The path of Monitor.mdb unpacked under folder, or an empty text with the reason.
inline QString fetchMonitorMdb(const QString &folder, QString *why)
{
    QString output;
    if (!run(QStringLiteral("apt-get"),
             {QStringLiteral("download"), QStringLiteral("mrtg-contrib")}, folder, &output)) {
        *why = QStringLiteral("apt-get download mrtg-contrib failed: ") + output;
        return QString();
    }
    const QStringList debs = QDir(folder).entryList({QStringLiteral("mrtg-contrib_*.deb")});
    if (debs.isEmpty() ||
        !run(QStringLiteral("dpkg"), {QStringLiteral("-x"), debs.first(), QStringLiteral("root")},
             folder, &output)) {
        *why = QStringLiteral("dpkg -x failed: ") + output;
        return QString();
    }
    QDirIterator it(folder + QStringLiteral("/root"), {QStringLiteral("Monitor.mdb")}, QDir::Files,
                    QDirIterator::Subdirectories);
    if (!it.hasNext()) {
        *why = QStringLiteral("Monitor.mdb is not in the package");
        return QString();
    }
    return it.next();
}

} // namespace LegacyFixtures
