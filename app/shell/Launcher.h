#ifndef LAUNCHER_H
#define LAUNCHER_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Every outside program the shell starts, and every file or address it hands
// to the desktop, goes through here. Programs are started with an argument
// list, never through a shell.
namespace Launcher {
bool startDetached(const QString &program, const QStringList &arguments,
                   const QString &workingDirectory);
bool openUrl(const QUrl &url);
} // namespace Launcher

// Test side: while one is alive nothing is started or opened; every call is
// recorded and returns the result set here (true by default).
class LaunchRecorder
{
public:
    struct Launch
    {
        QString program;
        QStringList arguments;
        QString workingDirectory;
        QUrl url;
    };

    LaunchRecorder();
    ~LaunchRecorder();
    LaunchRecorder(const LaunchRecorder &) = delete;
    LaunchRecorder &operator=(const LaunchRecorder &) = delete;

    QList<Launch> launches() const;
    void setResult(bool ok);

    // Used by the launcher.
    bool record(const Launch &launch);

private:
    QList<Launch> m_launches;
    bool m_result = true;
};

#endif // LAUNCHER_H
