#ifndef LAUNCHRECORDER_H
#define LAUNCHRECORDER_H

#include "Launcher.h"

#include <QList>

// While one is alive nothing is started or opened; every launch is recorded
// and returns the result set here (true by default).
class LaunchRecorder
{
public:
    using Launch = Launcher::Launch;

    LaunchRecorder();
    ~LaunchRecorder();
    LaunchRecorder(const LaunchRecorder &) = delete;
    LaunchRecorder &operator=(const LaunchRecorder &) = delete;

    QList<Launch> launches() const { return m_launches; }
    void setResult(bool ok) { m_result = ok; }

private:
    QList<Launch> m_launches;
    bool m_result = true;
};

#endif // LAUNCHRECORDER_H
