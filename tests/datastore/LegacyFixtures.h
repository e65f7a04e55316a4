#pragma once

// Real outside files for the legacy-source tests: workbooks written by Python's own
// spreadsheet writers, and an Access database that nobody here wrote (Monitor.mdb from
// Debian's mrtg-contrib package, fetched and unpacked without installing it).

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace LegacyFixtures {

// Runs a program with an argument list (no shell); true when it ended with exit code 0.
// A program that outlives the time limit is killed, so a stuck download or writer fails
// the fixture instead of holding the test until CTest gives up on it.
inline bool run(const QString &program, const QStringList &arguments, const QString &folder,
                QString *output, int timeoutMs = 120000,
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        *output = program + QStringLiteral(": ") + process.errorString();
        return false;
    }
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    *output = QString::fromLocal8Bit(process.readAll());
    if (!finished)
        *output +=
            QStringLiteral("\n%1 did not end within %2 s").arg(program).arg(timeoutMs / 1000);
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The Debian interpreter, which has the packaged writers, before any other on PATH.
inline QString python()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

// The packaged writers, not whatever a user or a virtual environment put before them.
inline QProcessEnvironment pythonEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PYTHONPATH"));
    environment.remove(QStringLiteral("PYTHONHOME"));
    environment.remove(QStringLiteral("VIRTUAL_ENV"));
    environment.insert(QStringLiteral("PYTHONNOUSERSITE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    return environment;
}

inline bool makeWorkbooks(const QString &folder, QString *output)
{
    return run(python(), {QStringLiteral(SW_TEST_DATA_DIR "/make_legacy_fixtures.py"), folder},
               folder, output, 60000, pythonEnvironment());
}

// The path of Monitor.mdb unpacked under folder, or an empty text with the reason.
inline QString fetchMonitorMdb(const QString &folder, QString *why)
{
    QString output;
    // apt's own retries and waits are bounded too, well inside the time limit; as root apt
    // warns that it cannot hand the private temporary folder to its sandbox user, and
    // downloads all the same.
    if (!run(QStringLiteral("apt-get"),
             {QStringLiteral("-q"), QStringLiteral("-o"), QStringLiteral("Acquire::Retries=1"),
              QStringLiteral("-o"), QStringLiteral("Acquire::http::Timeout=20"),
              QStringLiteral("-o"), QStringLiteral("Acquire::https::Timeout=20"),
              QStringLiteral("download"), QStringLiteral("mrtg-contrib")},
             folder, &output, 90000)) {
        *why = QStringLiteral("apt-get download mrtg-contrib failed: ") + output;
        return QString();
    }
    const QStringList debs = QDir(folder).entryList({QStringLiteral("mrtg-contrib_*.deb")});
    if (debs.isEmpty() ||
        !run(QStringLiteral("dpkg"), {QStringLiteral("-x"), debs.first(), QStringLiteral("root")},
             folder, &output, 60000)) {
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
