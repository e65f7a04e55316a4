#include "Launcher.h"

#include <QDesktopServices>
#include <QProcess>

namespace {
LaunchRecorder *recorder = nullptr;
}

namespace Launcher {

bool startDetached(const QString &program, const QStringList &arguments,
                   const QString &workingDirectory)
{
    if (recorder)
        return recorder->record({program, arguments, workingDirectory, QUrl()});
    return QProcess::startDetached(program, arguments, workingDirectory);
}

bool openUrl(const QUrl &url)
{
    if (recorder)
        return recorder->record({QString(), QStringList(), QString(), url});
    return QDesktopServices::openUrl(url);
}

} // namespace Launcher

LaunchRecorder::LaunchRecorder()
{
    recorder = this;
}

LaunchRecorder::~LaunchRecorder()
{
    if (recorder == this)
        recorder = nullptr;
}

QList<LaunchRecorder::Launch> LaunchRecorder::launches() const
{
    return m_launches;
}

void LaunchRecorder::setResult(bool ok)
{
    m_result = ok;
}

bool LaunchRecorder::record(const Launch &launch)
{
    m_launches.append(launch);
    return m_result;
}
