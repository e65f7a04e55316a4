/*
 * A thread started at construction sleeps until begin() sets a deadline, then shuts the connection
 * if end() has not come first; end() reports whether it did.
 */
#include "SpoolerWatchdog.h"

#include <cups/cups.h>

SpoolerWatchdog::SpoolerWatchdog(http_t *http) : m_http(http), m_thread([this] { watch(); }) {}

SpoolerWatchdog::~SpoolerWatchdog()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void SpoolerWatchdog::begin(std::chrono::milliseconds limit)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = true;
        m_shut = false;
        m_deadline = std::chrono::steady_clock::now() + limit;
    }
    m_changed.notify_all();
}

bool SpoolerWatchdog::end()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_running = false;
    return m_shut;
}

void SpoolerWatchdog::watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_quit) {
        if (!m_running) {
            m_changed.wait(lock);
            continue;
        }
        // A notify from begin(), end() or the destructor, or a spurious wake, checks the state
        // again; only a real timeout on a running exchange goes on.
        if (m_changed.wait_until(lock, m_deadline) != std::cv_status::timeout || !m_running)
            continue;
        // A later deadline set by begin() just as the wait timed out is kept.
        if (std::chrono::steady_clock::now() < m_deadline)
            continue;
        // Under the lock: the exchange cannot end, and its connection be
        // used for the next, while it is being shut.
        httpShutdown(m_http);
        m_shut = true;
        m_running = false;
    }
}
