#ifndef PRINTRUN_H
#define PRINTRUN_H

#include "PrintPageSetup.h"
#include "PrintTarget.h"
#include "WidgetData.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <atomic>
#include <deque>
#include <future>
#include <memory>

class BatchRowWindow;
class FxController;
class PrintJobPool;
class PrintPage;
class PrintRecordWriter;
class QPrinter;
class RecordedPage;
class WorkSpace;

// One print of a ticket: a single job of the values on the page, or one job
// per batch row. Every page is drawn on the GUI thread from a copy of the
// ticket, so the page on screen keeps its values; a few threads make each
// drawn page a PDF document of its own; the documents go to the print
// target in row order on one thread of the run's own, and there each job's
// print record is committed as soon as the target took the job, before the
// next job goes. So the records on disk are always those of the jobs taken,
// in row order, but for the one job in between.
//
// A print stops at the first row that cannot be read (before its job), the
// first job not taken (a refusal, or a spooler that does not answer in
// time) and the first record that cannot be stored: no job after that row
// reaches the target, and one box says why, naming the rows printed and the
// row to resume from. A queue the spooler does not list prints nothing.
class PrintRun : public QObject
{
    Q_OBJECT

public:
    // The print of the page's ticket on the printer, whose page set-up is in
    // place, to the queue of that name (or the printer's own file).
    PrintRun(WorkSpace &page, const QPrinter &printer, const QString &queueName,
             const PrintPageSetup &setup);
    ~PrintRun() override;

    // One job per row of the batch table, zero-based rows in the order to
    // print them; without a batch the print is one job.
    void setBatch(const QString &table, const QList<int> &rows);
    // How many rows each read of the batch table takes.
    void setRowWindow(int rows) { m_rowWindow = rows; }
    // Prints every job; false when the print stopped (the box was shown).
    bool exec();
    // The jobs the target took, from the first on.
    int printedCount() const { return m_printed; }

    // The box of a ticket printed whose record could not be stored, with the
    // database's reason.
    static void warnRecordNotStored(const QString &reason);

signals:
    // A job the target took, in row order: the values as its record keeps
    // them, and whether the record was stored.
    void jobPrinted(const WIDGET_DATA &values, bool recorded);

private:
    struct Answer
    {
        enum Kind
        {
            Printed,
            Refused,
            NotRecorded,
            Skipped
        } kind;
        QString reason;
    };
    enum class Stop
    {
        None,
        Refused,
        NotRecorded,
        Unreadable
    };

    int jobCount() const;
    bool drawJob(int index, RecordedPage *page, WIDGET_DATA *values);
    void warnFormulaFailure(const FxController &fx);
    void handOverFirst(PrintJobPool &pool);
    Answer deliver(const QByteArray &document, const WIDGET_DATA &values);
    void settle(std::size_t unanswered);
    void stopAt(Stop cause, int index, const QString &reason);
    void finishLane();
    void report() const;
    QString progress() const;

    WorkSpace &m_page;
    const QPrinter &m_printer;
    PrintPageSetup m_setup;
    QString m_ticketName;
    bool m_batch = false;
    QString m_table;
    QList<int> m_rows;
    int m_rowWindow = 256;
    std::unique_ptr<PrintPage> m_copy;
    std::unique_ptr<BatchRowWindow> m_rowReader;
    QSet<int> m_warnedLines;
    PrintTarget m_target;
    // Made, used and destroyed on the lane only.
    std::unique_ptr<PrintRecordWriter> m_records;
    // Set on the lane by the first job not taken or not recorded.
    std::atomic<bool> m_stopped{false};
    std::deque<WIDGET_DATA> m_drawn;
    std::deque<std::future<Answer>> m_answers;
    std::deque<WIDGET_DATA> m_sent;
    int m_printed = 0;
    Stop m_stop = Stop::None;
    int m_stopIndex = -1;
    QString m_stopReason;
    // Last, so that it is gone, its jobs done, before what they use.
    QThreadPool m_lane;
};

#endif // PRINTRUN_H
