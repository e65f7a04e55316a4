#ifndef LAUNCHRECORDER_H
#define LAUNCHRECORDER_H

#include "Launcher.h"

#include <QList>

// While one is installed nothing is started or opened; every launch is
// recorded and returns the result set here (true by default). Made, it is
// installed over any other; when it goes the launcher goes back to the newest
// one still alive (see DoubleStack).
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

    // Used by the launcher.
    bool record(const Launch &launch);

private:
    QList<Launch> m_launches;
    bool m_result = true;
};

#endif // LAUNCHRECORDER_H
