/*
 * Each started page becomes a PrintJob queued on the pool's QThreadPool, and the job's promise
 * feeds a future kept in m_jobs in start order. The settings and the discard flag are shared by
 * pointer between the pool and every job. The GUI thread checks isFull before starting more, and
 * uses firstFinished and takeFirst to collect the documents oldest first. discardAll raises the
 * flag, so jobs that have not begun skip drawing and deliver empty documents.
 */
#include "PrintJobPool.h"

#include "RecordedPage.h"
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRunnable>
#include <QThread>

namespace {

class PrintJob : public QRunnable
{
public:
    PrintJob(std::shared_ptr<const RecordedPage> page,
             std::shared_ptr<const PrintJobPool::Settings> settings,
             std::shared_ptr<std::atomic<bool>> discarded)
        : m_page(std::move(page)), m_settings(std::move(settings)),
          m_discarded(std::move(discarded))
    {}
    std::future<QByteArray> result() { return m_result.get_future(); }

    // A value is always set, even when discarded or when writing fails, so takeFirst's get never
    // waits forever; an empty array stands for both cases.
    void run() override
    {
        QByteArray document;
        // The flag is checked only as the job begins; a job already drawing finishes its page.
        if (!*m_discarded && !write(&document))
            document.clear();
        m_result.set_value(document);
    }

private:
    bool write(QByteArray *document) const
    {
        QBuffer buffer(document);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(m_settings->resolution);
        writer.setPageLayout(m_settings->layout);
        writer.setTitle(m_settings->title);
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        m_page->playOn(painter);
        // The painter's end result decides success, after the page has been played into the PDF
        // buffer.
        return painter.end();
    }

    std::shared_ptr<const RecordedPage> m_page;
    std::shared_ptr<const PrintJobPool::Settings> m_settings;
    std::shared_ptr<std::atomic<bool>> m_discarded;
    std::promise<QByteArray> m_result;
};

} // namespace

PrintJobPool::PrintJobPool(int threads, const QPageLayout &layout, int resolution,
                           const QString &title)
    : m_settings(std::make_shared<const Settings>(Settings{layout, resolution, title})),
      m_discarded(std::make_shared<std::atomic<bool>>(false))
{
    m_threads.setMaxThreadCount(qMax(1, threads));
}

PrintJobPool::~PrintJobPool()
{
    discardAll();
}

int PrintJobPool::defaultThreadCount()
{
    // One core is left to the GUI thread, within 1 to 4 threads: 8 cores give 4, 2 give 1, and 1
    // core gives 0, raised to 1.
    return qBound(1, QThread::idealThreadCount() - 1, 4);
}

void PrintJobPool::start(std::shared_ptr<const RecordedPage> page)
{
    auto *job = new PrintJob(std::move(page), m_settings, m_discarded);
    // The future is taken before start because the pool deletes the job (autoDelete) once run
    // returns.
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
    // A zero wait only polls; it never blocks.
    return !m_jobs.empty() &&
           m_jobs.front().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

QByteArray PrintJobPool::takeFirst()
{
    if (m_jobs.empty())
        return QByteArray();
    // Blocks until the oldest job has set its value.
    const QByteArray document = m_jobs.front().get();
    m_jobs.pop_front();
    return document;
}

void PrintJobPool::discardAll()
{
    *m_discarded = true;
    // Queued jobs still run, but they see the flag and return empty documents at once.
    m_threads.waitForDone();
    m_jobs.clear();
    *m_discarded = false;
}
