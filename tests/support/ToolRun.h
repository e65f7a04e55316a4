#ifndef TOOLRUN_H
#define TOOLRUN_H

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace TestSupport {

// Runs an outside tool to its end (at most 60 s, roomy for a busy machine):
// true when it ended by itself with exit code 0; its standard output into
// *output when given.
inline bool
runTool(const QString &program, const QStringList &arguments, QByteArray *output,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// The same, with the output as text in the system's encoding.
inline bool
runTool(const QString &program, const QStringList &arguments, QString *output = nullptr,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QByteArray bytes;
    if (!runTool(program, arguments, &bytes, environment))
        return false;
    if (output)
        *output = QString::fromLocal8Bit(bytes);
    return true;
}

} // namespace TestSupport

#endif // TOOLRUN_H
