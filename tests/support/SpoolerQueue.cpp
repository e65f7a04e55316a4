/*
 * Adds a queue to the machine's CUPS scheduler, backed by the cups-pdf backend, with a
 * configuration file that sends output into the queue's temporary folder. The destructor deletes
 * the queue, that file and the driver's log. printedJobs waits for the queue to drain, then
 * collects the PDF files named with a job id.
 */
#include "SpoolerQueue.h"

#include "ToolRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <unistd.h>

namespace {

const QString driver = QStringLiteral("/usr/lib/cups/backend/cups-pdf");

bool run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    return TestSupport::runTool(program, arguments, output);
}

// The PDF driver's description, asked once: listing the drivers is slow.
QString driverModel()
{
    // The lambda runs once per process and keeps the first column of the matching "lpinfo -m"
    // line. An empty result means the queue is added without -m.
    static const QString model = [] {
        QString list;
        run(QStringLiteral("lpinfo"), {QStringLiteral("-m")}, &list);
        for (const QString &line : list.split(QLatin1Char('\n')))
            if (line.contains(QLatin1String("CUPS-PDF")))
                return line.section(QLatin1Char(' '), 0, 0);
        return QString();
    }();
    return model;
}

} // namespace

QString SpoolerQueue::unavailableReason()
{
    QString status;
    // A failed lpstat counts the same as a scheduler that is not running.
    if (!run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &status) ||
        !status.contains(QLatin1String("is running")))
        return QStringLiteral("no print scheduler runs here (scripts/spooler.sh start)");
    if (!QFileInfo::exists(driver))
        return QStringLiteral("the PDF-writing print driver is not installed");
    if (geteuid() != 0)
        return QStringLiteral("adding a print queue needs root");
    return QString();
}

SpoolerQueue::SpoolerQueue()
{
    // The process id keeps concurrent test programs apart and the counter keeps queues of one run
    // apart; for example, pid 4242's second queue is SwTest4242x2.
    static int made = 0;
    m_name = QStringLiteral("SwTest%1x%2").arg(QCoreApplication::applicationPid()).arg(++made);
    m_config = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(m_name);
    QFile config(m_config);
    // Each job's file is named after its title and ends with its job id.
    if (!m_output.isValid() || !config.open(QIODevice::WriteOnly) ||
        config.write(QStringLiteral("Out %1\nLabel 2\n").arg(m_output.path()).toUtf8()) < 0)
        return;
    config.close();
    QStringList arguments{QStringLiteral("-p"), m_name, QStringLiteral("-v"),
                          QStringLiteral("cups-pdf:/") + m_name, QStringLiteral("-E")};
    if (!driverModel().isEmpty())
        arguments << QStringLiteral("-m") << driverModel();
    m_ready = run(QStringLiteral("lpadmin"), arguments) && setAccepting(true);
}

SpoolerQueue::~SpoolerQueue()
{
    run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), m_name});
    QFile::remove(m_config);
    // The driver keeps a log per queue.
    QFile::remove(QStringLiteral("/var/log/cups/cups-pdf-%1_log").arg(m_name));
}

bool SpoolerQueue::setAccepting(bool accepting)
{
    // The queue is enabled either way, so only whether new jobs are accepted changes.
    return run(QStringLiteral("cupsenable"), {m_name}) &&
           run(accepting ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"), {m_name});
}

QList<SpoolerQueue::Job> SpoolerQueue::printedJobs(int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    QString pending;
    // Polls every 100 ms until "lpstat -o" lists nothing, the command fails or the time runs out;
    // files are collected whichever of these ended the wait.
    while (run(QStringLiteral("lpstat"), {QStringLiteral("-o"), m_name}, &pending) &&
           !pending.trimmed().isEmpty() && timer.elapsed() < timeoutMs)
        QThread::msleep(100);
    // For example, "job_17.pdf" gives id 17; files whose names do not end this way are skipped.
    const QRegularExpression jobId(QStringLiteral("job_(\\d+)\\.pdf$"));
    QList<Job> jobs;
    for (const QFileInfo &file : QDir(m_output.path()).entryInfoList(QDir::Files)) {
        const QRegularExpressionMatch match = jobId.match(file.fileName());
        if (match.hasMatch())
            jobs.append({match.captured(1).toInt(), file.filePath()});
    }
    // Sorting by the number puts job 9 before job 10, which name order would not.
    std::sort(jobs.begin(), jobs.end(), [](const Job &a, const Job &b) { return a.id < b.id; });
    return jobs;
}
