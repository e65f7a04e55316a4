#ifndef LAUNCHER_H
#define LAUNCHER_H

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// Every outside program the shell starts, and every file or address it hands
// to the desktop, goes through here. Programs are started with an argument
// list, never through a shell.
namespace Launcher {
bool startDetached(const QString &program, const QStringList &arguments,
                   const QString &workingDirectory);
bool openUrl(const QUrl &url);

// One start or open: a program with its arguments, or an address.
struct Launch
{
    QString program;
    QStringList arguments;
    QString workingDirectory;
    QUrl url;
};
// While one is installed nothing is started or opened: every launch goes to
// it, and its answer is the launch's result (the test support's
// LaunchRecorder). An empty one removes it.
using Interceptor = std::function<bool(const Launch &)>;
void setInterceptor(Interceptor interceptor);
} // namespace Launcher

#endif // LAUNCHER_H
