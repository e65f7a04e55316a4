#ifndef PRINTJOBPOOL_H
#define PRINTJOBPOOL_H

#include <QThreadPool>
#include <atomic>
#include <deque>
#include <future>
#include <memory>

class RecordedPage;
class QPrinter;

// Finishes the jobs of one print on a few threads: each job plays a page
// recorded on the GUI thread onto a printer of its own (writing its PDF
// file or spooling it). Jobs finish in any order; takeFirst hands them back
// in the order they were started, so that whatever follows a job (its print
// record) keeps that order. Used from the GUI thread only.
class PrintJobPool
{
public:
    explicit PrintJobPool(int threads);
    // Waits for the jobs still running; their outcome is not asked for.
    ~PrintJobPool();
    PrintJobPool(const PrintJobPool &) = delete;
    PrintJobPool &operator=(const PrintJobPool &) = delete;

    // The threads a print uses: a few, leaving one core to the GUI thread
    // that draws the pages.
    static int defaultThreadCount();

    void start(std::unique_ptr<QPrinter> printer, std::shared_ptr<const RecordedPage> page);
    int pending() const { return int(m_jobs.size()); }
    bool isFull() const;
    bool firstFinished() const;
    // Waits for the oldest job; true when its printer began and ended it.
    bool takeFirst();
    // Jobs not begun yet never begin; waits for the others and forgets all.
    void discardAll();

private:
    QThreadPool m_threads;
    std::shared_ptr<std::atomic<bool>> m_discarded;
    std::deque<std::future<bool>> m_jobs;
};

#endif // PRINTJOBPOOL_H
