#include "LaunchRecorder.h"

#include "DoubleStack.h"

namespace {
void install(LaunchRecorder *recorder)
{
    if (!recorder) {
        Launcher::setInterceptor({});
        return;
    }
    Launcher::setInterceptor(
        [recorder](const LaunchRecorder::Launch &launch) { return recorder->record(launch); });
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
    return m_result;
}
