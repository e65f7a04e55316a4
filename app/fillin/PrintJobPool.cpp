#include "PrintJobPool.h"

#include "RecordedPage.h"
#include <QPainter>
#include <QPrinter>
#include <QRunnable>
#include <QThread>

namespace {

class PrintJob : public QRunnable
{
public:
    PrintJob(std::unique_ptr<QPrinter> printer, std::shared_ptr<const RecordedPage> page,
             std::shared_ptr<std::atomic<bool>> discarded)
        : m_printer(std::move(printer)), m_page(std::move(page)), m_discarded(std::move(discarded))
    {}
    std::future<bool> result() { return m_result.get_future(); }

    void run() override
    {
        bool done = false;
        if (!*m_discarded) {
            QPainter painter;
            if (painter.begin(m_printer.get())) {
                m_page->playOn(painter);
                done = painter.end();
            }
        }
        // The printer goes on this thread, closing its file or spool job.
        m_printer.reset();
        m_result.set_value(done);
    }

private:
    std::unique_ptr<QPrinter> m_printer;
    std::shared_ptr<const RecordedPage> m_page;
    std::shared_ptr<std::atomic<bool>> m_discarded;
    std::promise<bool> m_result;
};

} // namespace

PrintJobPool::PrintJobPool(int threads) : m_discarded(std::make_shared<std::atomic<bool>>(false))
{
    m_threads.setMaxThreadCount(qMax(1, threads));
}

PrintJobPool::~PrintJobPool()
{
    discardAll();
}

int PrintJobPool::defaultThreadCount()
{
    return qBound(1, QThread::idealThreadCount() - 1, 4);
}

void PrintJobPool::start(std::unique_ptr<QPrinter> printer,
                         std::shared_ptr<const RecordedPage> page)
{
    auto *job = new PrintJob(std::move(printer), std::move(page), m_discarded);
    m_jobs.push_back(job->result());
    m_threads.start(job);
}

// Two jobs a thread in flight keep every thread busy while the GUI thread
// draws, and bound the pages held in memory.
bool PrintJobPool::isFull() const
{
    return pending() >= 2 * m_threads.maxThreadCount();
}

bool PrintJobPool::firstFinished() const
{
    return !m_jobs.empty() &&
           m_jobs.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool PrintJobPool::takeFirst()
{
    if (m_jobs.empty())
        return false;
    const bool done = m_jobs.front().get();
    m_jobs.pop_front();
    return done;
}

void PrintJobPool::discardAll()
{
    *m_discarded = true;
    m_threads.waitForDone();
    m_jobs.clear();
    *m_discarded = false;
}
