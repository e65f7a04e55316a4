#ifndef PRINTJOBPOOL_H
#define PRINTJOBPOOL_H

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <deque>
#include <future>
#include <memory>

class RecordedPage;

// Finishes the jobs of one print on a few threads: each job plays a page
// recorded on the GUI thread into a PDF document of its own, in memory. The
// pool never reaches a printer: whoever takes a document hands it over, so
// that the jobs reach the spooler in the order they were started however the
// threads finish. Jobs finish in any order; takeFirst hands them back in the
// order they were started. Used from the GUI thread only.
class PrintJobPool
{
public:
    // Every document gets the print's page layout, resolution and title.
    PrintJobPool(int threads, const QPageLayout &layout, int resolution, const QString &title);
    // Waits for the jobs still running; their outcome is not asked for.
    ~PrintJobPool();
    PrintJobPool(const PrintJobPool &) = delete;
    PrintJobPool &operator=(const PrintJobPool &) = delete;

    // The threads a print uses: a few, leaving one core to the GUI thread
    // that draws the pages.
    static int defaultThreadCount();

    void start(std::shared_ptr<const RecordedPage> page);
    int pending() const { return int(m_jobs.size()); }
    bool isFull() const;
    bool firstFinished() const;
    // Waits for the oldest job: its PDF document, empty when it could not
    // be made.
    QByteArray takeFirst();
    // Jobs not begun yet never begin; waits for the others and forgets all.
    void discardAll();

    struct Settings
    {
        QPageLayout layout;
        int resolution;
        QString title;
    };

private:
    QThreadPool m_threads;
    std::shared_ptr<const Settings> m_settings;
    std::shared_ptr<std::atomic<bool>> m_discarded;
    std::deque<std::future<QByteArray>> m_jobs;
};

#endif // PRINTJOBPOOL_H
