/*
 * Runs a private cupsd whose configuration, spool folders, logs and listening socket all lie in a
 * temporary folder, and points the lp tools at it through CUPS_SERVER. The constructor writes the
 * configuration and then starts the scheduler. start waits until the socket exists and lpstat
 * reports the scheduler running. pause and resume stop and continue the process with signals.
 */
#include "TestScheduler.h"

#include "ToolRun.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <sys/types.h>

namespace {

const QString schedulerProgram = QStringLiteral("/usr/sbin/cupsd");

bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

} // namespace

QString TestScheduler::unavailableReason()
{
    if (!QFileInfo(schedulerProgram).isExecutable())
        return QStringLiteral("the print scheduler is not installed (scripts/spooler.sh start)");
    for (const QString &tool : {QStringLiteral("lpadmin"), QStringLiteral("lpstat")}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QStringLiteral("the print commands are not installed");
    }
    return QString();
}

TestScheduler::TestScheduler()
{
    // If any of these fails, start is never called and m_error holds the reason.
    if (!unavailableReason().isEmpty() || !m_dir.isValid() || !writeConfiguration()) {
        m_error = QStringLiteral("the scheduler's folder could not be made");
        return;
    }
    start();
}

void TestScheduler::start()
{
    m_scheduler.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -f keeps cupsd in the foreground so that QProcess owns it, and -c and -s name the two files
    // writeConfiguration made.
    m_scheduler.start(schedulerProgram,
                      {QStringLiteral("-f"), QStringLiteral("-c"), m_dir.filePath("cupsd.conf"),
                       QStringLiteral("-s"), m_dir.filePath("cups-files.conf")});
    QElapsedTimer waited;
    waited.start();
    QString status;
    // Checks every 50 ms for up to 20 s, and stops early if the process exits. The socket file
    // existing is not enough; lpstat must also report the scheduler running.
    while (m_scheduler.state() != QProcess::NotRunning && waited.elapsed() < 20000) {
        if (QFileInfo::exists(m_socket) && run(QStringLiteral("lpstat"), {"-r"}, &status) &&
            status.contains(QLatin1String("is running"))) {
            m_running = true;
            return;
        }
        QThread::msleep(50);
    }
    // The scheduler's own error log, kept in the test folder, becomes the reason; if the log
    // cannot be read, only the prefix is left.
    QFile log(m_dir.filePath("error_log"));
    log.open(QIODevice::ReadOnly);
    m_error =
        QStringLiteral("the scheduler did not start: ") + QString::fromLocal8Bit(log.readAll());
}

void TestScheduler::stop()
{
    // A process stopped by SIGSTOP does not act on terminate until it is continued, so without
    // this the wait would run out and fall back to kill.
    resume();
    m_running = false;
    m_scheduler.terminate();
    if (!m_scheduler.waitForFinished(10000)) {
        m_scheduler.kill();
        m_scheduler.waitForFinished(10000);
    }
}

bool TestScheduler::restart()
{
    stop();
    start();
    return m_running;
}

TestScheduler::~TestScheduler()
{
    stop();
}

// Every folder the scheduler writes lies in the test's own, and it listens on
// a socket there only; anyone may do anything on it.
bool TestScheduler::writeConfiguration()
{
    for (const char *folder : {"spool", "cache", "state", "tmp"}) {
        if (!QDir(m_dir.path()).mkpath(QString::fromLatin1(folder)))
            return false;
    }
    m_socket = m_dir.filePath("cups.sock");
    // Every %1 is the temporary folder, so RequestRoot becomes <dir>/spool; FileDevice Yes allows
    // the file: device that addQueue uses.
    const QString files = QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                         "StateDir %1/state\nTempDir %1/tmp\n"
                                         "ErrorLog %1/error_log\nAccessLog %1/access_log\n"
                                         "PageLog %1/page_log\nFileDevice Yes\n")
                              .arg(m_dir.path());
    const QString server = QStringLiteral("Listen %1\nBrowsing Off\nWebInterface No\n"
                                          "DefaultAuthType None\nMaxJobs 0\nLogLevel warn\n"
                                          "<Location />\n  Order allow,deny\n  Allow all\n"
                                          "</Location>\n<Policy default>\n  <Limit All>\n"
                                          "    Order deny,allow\n  </Limit>\n</Policy>\n")
                               .arg(m_socket);
    return writeFile(m_dir.filePath("cups-files.conf"), files) &&
           writeFile(m_dir.filePath("cupsd.conf"), server);
}

void TestScheduler::serveThisProcess() const
{
    qputenv("CUPS_SERVER", m_socket.toLocal8Bit());
}

bool TestScheduler::addQueue(const QString &name)
{
    // Disabled, the queue holds its jobs instead of printing them.
    return run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name, QStringLiteral("-v"),
                QStringLiteral("file:///dev/null"), QStringLiteral("-E")}) &&
           run(QStringLiteral("cupsdisable"), {name});
}

bool TestScheduler::setAccepting(const QString &name, bool accepting)
{
    return run(accepting ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"), {name});
}

int TestScheduler::jobCount(const QString &name)
{
    QString jobs;
    if (!run(QStringLiteral("lpstat"), {QStringLiteral("-o"), name}, &jobs))
        return -1;
    // Each job listed by "lpstat -o" takes one line, so two held jobs give 2; -1 tells a failed
    // command apart from an empty queue.
    return int(jobs.count(QLatin1Char('\n')));
}

bool TestScheduler::pause()
{
    // Only a running scheduler is stopped; m_paused records whether SIGSTOP was sent, so that
    // resume knows to send SIGCONT.
    m_paused = m_running && ::kill(pid_t(m_scheduler.processId()), SIGSTOP) == 0;
    return m_paused;
}

bool TestScheduler::resume()
{
    if (!m_paused)
        return true;
    m_paused = ::kill(pid_t(m_scheduler.processId()), SIGCONT) != 0;
    return !m_paused;
}

bool TestScheduler::run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the child process only, so the tools reach this scheduler even if serveThisProcess
    // was never called.
    environment.insert(QStringLiteral("CUPS_SERVER"), m_socket);
    return TestSupport::runTool(program, arguments, output, environment);
}
