#ifndef FORKFAILURE_H
#define FORKFAILURE_H

#include <atomic>
#include <cerrno>
#include <climits>
#include <dlfcn.h>
#include <unistd.h>

// A system that cannot make a process for a while: as long as one lives, the next `count`
// calls of fork() in this program fail with EAGAIN, as on a system out of processes. This
// header stands in for the system's fork() in the whole test program: include it in one
// source file of a test only. Every other fork() is the system's own.
class ForkFailure
{
public:
    static constexpr int always = INT_MAX;

    explicit ForkFailure(int count) { left().store(count); }
    ~ForkFailure() { left().store(0); }
    ForkFailure(const ForkFailure &) = delete;
    ForkFailure &operator=(const ForkFailure &) = delete;

    // Takes one failure from what is left; false when none is left.
    static bool takeOne()
    {
        int now = left().load();
        while (now > 0 && !left().compare_exchange_weak(now, now - 1)) {
        }
        return now > 0;
    }

private:
    static std::atomic<int> &left()
    {
        static std::atomic<int> count{0};
        return count;
    }
};

extern "C" pid_t fork() noexcept
{
    if (ForkFailure::takeOne()) {
        errno = EAGAIN;
        return -1;
    }
    static const auto system = reinterpret_cast<pid_t (*)()>(dlsym(RTLD_NEXT, "fork"));
    return system();
}

#endif
