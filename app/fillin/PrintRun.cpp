#include "PrintRun.h"

#include "BatchRowWindow.h"
#include "FxController.h"
#include "MessageBoxes.h"
#include "PrintJobPool.h"
#include "PrintPage.h"
#include "PrintRecordWriter.h"
#include "RecordedPage.h"
#include "WorkSpace.h"

#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>
#include <chrono>

PrintRun::PrintRun(WorkSpace &page, const QPrinter &printer, const QString &queueName,
                   const PrintPageSetup &setup)
    : m_page(page), m_printer(printer), m_setup(setup), m_ticketName(page.ticketName()),
      m_target(printer, queueName)
{
    // One thread for the whole print: the jobs reach the target in row
    // order, and the records' connection stays on it.
    m_lane.setMaxThreadCount(1);
    m_lane.setExpiryTimeout(-1);
}

PrintRun::~PrintRun()
{
    finishLane();
}

void PrintRun::setBatch(const QString &table, const QList<int> &rows)
{
    m_batch = true;
    m_table = table;
    m_rows = rows;
}

int PrintRun::jobCount() const
{
    return m_batch ? int(m_rows.size()) : 1;
}

bool PrintRun::exec()
{
    if (!m_target.isAvailable()) {
        showMessageBox(
            tr("Print failed!"),
            tr("The printer %1 is not installed on this computer.").arg(m_target.printerName()),
            Warning, false, StandardBoxSize);
        return false;
    }
    m_copy = m_page.makePrintPage();
    if (m_batch)
        m_rowReader = std::make_unique<BatchRowWindow>(m_table, m_copy->columnIds(), m_rowWindow);
    {
        PrintJobPool pool(PrintJobPool::defaultThreadCount(), m_printer.pageLayout(),
                          m_printer.resolution(), m_printer.docName());
        for (int index = 0; index < jobCount() && !m_stopped; ++index) {
            auto page = std::make_shared<RecordedPage>(m_printer);
            WIDGET_DATA values;
            if (!drawJob(index, page.get(), &values)) {
                stopAt(Stop::Unreadable, index, m_rowReader->errorText());
                break;
            }
            pool.start(std::move(page));
            m_drawn.push_back(std::move(values));
            while (!m_stopped && (pool.isFull() || pool.firstFinished()))
                handOverFirst(pool);
        }
        while (!m_stopped && pool.pending() > 0)
            handOverFirst(pool);
    }
    settle(0);
    finishLane();
    report();
    return m_stop == Stop::None;
}

// The row's values on the copy (the batch's serial numbers count on from
// the page's, one per row drawn), then the page: false when the row cannot
// be read, before anything is drawn for it.
bool PrintRun::drawJob(int index, RecordedPage *page, WIDGET_DATA *values)
{
    if (m_batch) {
        QStringList cells;
        if (!m_rowReader->values(m_rows.at(index), &cells))
            return false;
        if (!m_copy->loadRow(cells))
            warnFormulaFailure(*m_copy->fx());
    }
    QPainter painter(page);
    m_copy->render(&painter, m_setup.target, m_setup.rotated);
    painter.end();
    *values = m_copy->widgetData();
    return true;
}

// Once per formula line and print: a batch whose rows all fail one line
// asks for one answer only.
void PrintRun::warnFormulaFailure(const FxController &fx)
{
    if (m_warnedLines.contains(fx.errorLine()))
        return;
    m_warnedLines.insert(fx.errorLine());
    showMessageBox(fx.errorString(), QString(), Warning, false, StandardBoxSize);
}

// The oldest drawn page goes to the lane once its document is made. A few
// jobs wait there, so that the target never waits for the next one; more
// would only hold their pages in memory.
void PrintRun::handOverFirst(PrintJobPool &pool)
{
    const QByteArray document = pool.takeFirst();
    const WIDGET_DATA values = std::move(m_drawn.front());
    m_drawn.pop_front();
    settle(std::size_t(2 * PrintJobPool::defaultThreadCount()) - 1);
    if (m_stopped)
        return;
    auto answer = std::make_shared<std::promise<Answer>>();
    m_answers.push_back(answer->get_future());
    m_sent.push_back(values);
    m_lane.start(
        [this, answer, document, values] { answer->set_value(deliver(document, values)); });
    settle(m_answers.size());
}

// On the lane: the job, then its record, before the next job goes. Once one
// failed, the jobs after it are not handed over.
PrintRun::Answer PrintRun::deliver(const QByteArray &document, const WIDGET_DATA &values)
{
    if (m_stopped)
        return {Answer::Skipped, QString()};
    if (!m_target.handOver(document)) {
        m_stopped = true;
        return {Answer::Refused, m_target.refusalReason()};
    }
    if (!m_records)
        m_records = std::make_unique<PrintRecordWriter>(m_ticketName);
    if (m_records->write(values))
        return {Answer::Printed, QString()};
    m_stopped = true;
    const QString reason = m_records->connectionError();
    return {Answer::NotRecorded, reason.isEmpty() ? saveFailureDetail() : reason};
}

// Takes the lane's answers in row order, waiting for the oldest while more
// than `unanswered` are left.
void PrintRun::settle(std::size_t unanswered)
{
    while (!m_answers.empty()) {
        std::future<Answer> &next = m_answers.front();
        if (m_answers.size() <= unanswered &&
            next.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        const Answer answer = next.get();
        const WIDGET_DATA values = std::move(m_sent.front());
        m_answers.pop_front();
        m_sent.pop_front();
        if (answer.kind == Answer::Refused)
            stopAt(Stop::Refused, m_printed, answer.reason);
        if (answer.kind != Answer::Printed && answer.kind != Answer::NotRecorded)
            continue;
        ++m_printed;
        if (answer.kind == Answer::NotRecorded)
            stopAt(Stop::NotRecorded, m_printed - 1, answer.reason);
        emit jobPrinted(values, answer.kind == Answer::Printed);
    }
}

// The first stop in row order is the one the user hears of.
void PrintRun::stopAt(Stop cause, int index, const QString &reason)
{
    if (m_stop != Stop::None && m_stopIndex <= index)
        return;
    m_stop = cause;
    m_stopIndex = index;
    m_stopReason = reason;
}

// The records' connection is closed on the thread it was opened on.
void PrintRun::finishLane()
{
    m_lane.start([this] { m_records.reset(); });
    m_lane.waitForDone();
}

void PrintRun::report() const
{
    QString headline = tr("Print failed!");
    QString detail;
    switch (m_stop) {
    case Stop::None:
        return;
    case Stop::Refused:
        detail = tr("The printer %1 could not print the ticket.").arg(m_target.printerName());
        break;
    case Stop::NotRecorded:
        if (!m_batch) {
            warnRecordNotStored(m_stopReason);
            return;
        }
        headline = tr("The print record was not stored!");
        detail = tr("Row %1 was printed, but its print record could not be stored.")
                     .arg(m_rows.at(m_stopIndex) + 1);
        break;
    case Stop::Unreadable:
        detail = tr("Row %1 of the batch table could not be read.").arg(m_rows.at(m_stopIndex) + 1);
        break;
    }
    if (!m_stopReason.isEmpty())
        detail += QLatin1Char('\n') + m_stopReason;
    if (m_batch)
        detail += QLatin1Char('\n') + progress();
    showMessageBox(headline, detail, Warning, false, StandardBoxSize);
}

void PrintRun::warnRecordNotStored(const QString &reason)
{
    QString detail = tr("The ticket was printed, but its print record\ncould not be stored. The "
                        "values stay on the page.");
    if (!reason.isEmpty())
        detail += QLatin1Char('\n') + reason;
    showMessageBox(tr("The print record was not stored!"), detail, Warning, false, StandardBoxSize);
}

// How far the batch got, in the print dialog's numbering of the rows.
QString PrintRun::progress() const
{
    QString said;
    if (m_printed == 0)
        said = tr("No row was printed.");
    else if (m_printed == 1)
        said = tr("Row %1 was printed.").arg(m_rows.first() + 1);
    else
        said = tr("Rows %1 to %2 were printed.")
                   .arg(m_rows.first() + 1)
                   .arg(m_rows.at(m_printed - 1) + 1);
    if (m_printed < m_rows.size())
        said += QLatin1Char(' ') + tr("Resume from row %1.").arg(m_rows.at(m_printed) + 1);
    return said;
}
