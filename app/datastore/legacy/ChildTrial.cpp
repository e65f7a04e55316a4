#include "ChildTrial.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The address space the process takes now; the child's limit is counted on top of it.
rlim_t currentAddressSpace()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray pages = statm.readLine().split(' ').value(0);
    return rlim_t(pages.toULongLong()) * rlim_t(sysconf(_SC_PAGESIZE));
}

} // namespace

bool succeedsInChild(const std::function<bool()> &trial, int timeLimitMs, qint64 memoryLimit)
{
    const rlim_t limit = currentAddressSpace() + rlim_t(memoryLimit);
    const pid_t child = fork();
    if (child < 0) {
        return true;
    }
    if (child == 0) {
        for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
            std::signal(fault, SIG_DFL);
        }
        // What the library says on its way down is no message of the program's.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        const rlimit memory{limit, limit};
        setrlimit(RLIMIT_AS, &memory);
        _exit(trial() ? 0 : 1);
    }
    int status = 0;
    for (int waitedMs = 0;; ++waitedMs) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (done < 0 && errno != EINTR) {
            return true;
        }
        if (waitedMs >= timeLimitMs) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        usleep(1000);
    }
}
