#include "ChildTrial.h"

#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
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

// The most address space the process has taken, from the kernel's own record of it. Read
// without allocating: the child may have no memory left to allocate.
rlim_t peakAddressSpace()
{
    char text[8192] = {};
    const int file = open("/proc/self/status", O_RDONLY);
    if (file < 0) {
        return 0;
    }
    const ssize_t size = read(file, text, sizeof text - 1);
    close(file);
    const char *peak = size > 0 ? std::strstr(text, "VmPeak:") : nullptr;
    return peak ? rlim_t(std::strtoull(peak + 7, nullptr, 10)) * 1024 : 0;
}

// A library that meets a failed allocation may give up quietly and return as if the file
// were whole; a child that came this close to its limit ran out of memory, whatever it says.
constexpr rlim_t memoryMargin = rlim_t(64) << 20;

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
        const bool passed = trial();
        _exit(passed && peakAddressSpace() + memoryMargin < limit ? 0 : 1);
    }
    int status = 0;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (done < 0 && errno != EINTR) {
            return true;
        }
        if (waited.hasExpired(timeLimitMs)) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        usleep(1000);
    }
}
