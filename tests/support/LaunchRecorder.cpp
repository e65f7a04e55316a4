/*
 * Each new recorder becomes the launcher's interceptor. On destruction, DoubleStack hands the
 * interceptor to the newest recorder still alive, or install clears it.
 */
#include "LaunchRecorder.h"

#include "DoubleStack.h"

namespace {
// Gives the launcher to the recorder; none starts programs again.
void install(LaunchRecorder *recorder)
{
    Launcher::Interceptor record;
    if (recorder)
        record = [recorder](const LaunchRecorder::Launch &launch) {
            return recorder->record(launch);
        };
    Launcher::setInterceptor(record);
}
} // namespace

LaunchRecorder::LaunchRecorder()
{
    DoubleStack<LaunchRecorder>::push(this);
    install(this);
}

LaunchRecorder::~LaunchRecorder()
{
    install(DoubleStack<LaunchRecorder>::remove(this));
}

bool LaunchRecorder::record(const Launch &launch)
{
    m_launches.append(launch);
    // The launch is kept even when the result set is false.
    return m_result;
}
