#include "LaunchRecorder.h"

LaunchRecorder::LaunchRecorder()
{
    Launcher::setInterceptor([this](const Launch &launch) {
        m_launches.append(launch);
        return m_result;
    });
}

LaunchRecorder::~LaunchRecorder()
{
    Launcher::setInterceptor({});
}
