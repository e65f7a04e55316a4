/*
 * Sends each program start and each desktop open to the installed interceptor when there is one,
 * and otherwise to QProcess or QDesktopServices. The interceptor is one function-local static that
 * both paths share.
 */
#include "Launcher.h"

#include <QDesktopServices>
#include <QProcess>

namespace {
Launcher::Interceptor &interceptor()
{
    static Launcher::Interceptor installed;
    return installed;
}
} // namespace

namespace Launcher {

bool startDetached(const QString &program, const QStringList &arguments,
                   const QString &workingDirectory)
{
    if (interceptor())
        return interceptor()({program, arguments, workingDirectory, QUrl()});
    return QProcess::startDetached(program, arguments, workingDirectory);
}

bool openUrl(const QUrl &url)
{
    // An open reaches the interceptor as a Launch with only its url set.
    if (interceptor())
        return interceptor()({QString(), QStringList(), QString(), url});
    return QDesktopServices::openUrl(url);
}

void setInterceptor(Interceptor installed)
{
    interceptor() = std::move(installed);
}

} // namespace Launcher
