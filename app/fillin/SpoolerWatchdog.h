#ifndef SPOOLERWATCHDOG_H
#define SPOOLERWATCHDOG_H

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

struct _http_s;

// Bounds each exchange with the spooler over one connection: an exchange
// still running when its time is up gets its connection shut, so that the
// spooler library's wait (for a spooler that is stopped or hung) ends at
// once with a failure. A thread of its own keeps the time, so that the
// exchanges themselves run at full speed, with no time limit of the
// library's (which makes each one markedly slower).
class SpoolerWatchdog
{
public:
    explicit SpoolerWatchdog(_http_s *http);
    ~SpoolerWatchdog();
    SpoolerWatchdog(const SpoolerWatchdog &) = delete;
    SpoolerWatchdog &operator=(const SpoolerWatchdog &) = delete;

    // An exchange begins; it may take the given time.
    void begin(std::chrono::milliseconds limit);
    // It ended: true when its time was up and the connection was shut (it
    // has to be made anew for the next exchange).
    bool end();

private:
    void watch();

    _http_s *m_http;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_running = false;
    bool m_shut = false;
    bool m_quit = false;
    std::chrono::steady_clock::time_point m_deadline;
    std::thread m_thread;
};

#endif // SPOOLERWATCHDOG_H
