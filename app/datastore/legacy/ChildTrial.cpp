#include "ChildTrial.h"

#include "LegacyError.h"

#include <QCoreApplication>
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

// A system short of processes or memory may refuse a child for a moment: the next try
// comes after 0.1 s, then 0.2 s and 0.4 s.
constexpr int forkTries = 4;

pid_t forkWithRetries()
{
    for (int tried = 1;; ++tried) {
        const pid_t child = fork();
        if (child >= 0 || tried == forkTries) {
            return child;
        }
        usleep(useconds_t(100000) << (tried - 1));
    }
}

[[noreturn]] void runTrial(const std::function<bool()> &trial, rlim_t limit)
{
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

bool exitedPassing(int status)
{
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Waits for the child's end; false when it cannot be waited for.
bool collected(pid_t child, int *status)
{
    pid_t done;
    do {
        done = waitpid(child, status, 0);
    } while (done < 0 && errno == EINTR);
    return done == child;
}

// The child's verdict; a child whose end is not seen counts as failed.
bool verdictOf(pid_t child, int timeLimitMs)
{
    int status = 0;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            return exitedPassing(status);
        }
        if (done < 0 && errno != EINTR) {
            // ECHILD: collected elsewhere (as when SIGCHLD is ignored), so it has ended and
            // its number may already be another process's: it is left alone. After any
            // other failure it may still be running: it is killed.
            if (errno != ECHILD) {
                kill(child, SIGKILL);
                collected(child, &status);
            }
            return false;
        }
        if (waited.hasExpired(timeLimitMs)) {
            kill(child, SIGKILL);
            // One that ended on its own just before the kill keeps its own verdict.
            return collected(child, &status) && exitedPassing(status);
        }
        usleep(1000);
    }
}

} // namespace

bool succeedsInChild(const std::function<bool()> &trial, int timeLimitMs, qint64 memoryLimit)
{
    const rlim_t limit = currentAddressSpace() + rlim_t(memoryLimit);
    const pid_t child = forkWithRetries();
    if (child < 0) {
        const QString reason = qt_error_string(errno);
        throw LegacyError::error(
            QCoreApplication::translate("LegacySource",
                                        "The file cannot be opened now: no process could be "
                                        "started to check it first (%1). Try again later.")
                .arg(reason));
    }
    if (child == 0) {
        runTrial(trial, limit);
    }
    return verdictOf(child, timeLimitMs);
}
