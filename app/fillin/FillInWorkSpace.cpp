#include "FillInWorkSpace.h"

#include "ApplicationSettings.h"
#include "CommitGroup.h"
#include "FillInWidget.h"
#include "MainDatabase.h"
#include "MessageBoxes.h"
#include "PrintDialog.h"
#include "PrintJobPool.h"
#include "PrintPageSetup.h"
#include "PrintPreview.h"
#include "PrintSolutionWizard.h"
#include "PrintTarget.h"
#include "PrinterSeam.h"
#include "PromptLayer.h"
#include "QueryWidget.h"
#include "RecordedPage.h"
#include "ShellGlobals.h"
#include "WorkSpace.h"

#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <chrono>
#include <deque>
#include <future>

FillInWorkSpace::FillInWorkSpace(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_fillInStack = new QStackedWidget;
    layout->addWidget(m_fillInStack);
    m_printer.reset(PrinterSeam::createPrinter(currentPrintSolution.printerName));
    // Parented here for now; each print moves the dialog to the window the
    // area sits in, since the area may be created before its ancestors.
    m_printDialog = new PrintDialog(m_printer.get(), this);
    connect(m_printDialog, &PrintDialog::printSolutionChanged, this,
            &FillInWorkSpace::printSolutionChanged);
}

FillInWorkSpace::~FillInWorkSpace()
{
    delete m_preview;
    m_previewPrinter.reset();
    delete m_printDialog;
}

PrintDialog *FillInWorkSpace::printDialog() const
{
    return m_printDialog;
}

PrintPreview *FillInWorkSpace::preview() const
{
    return m_preview;
}

// ---- pages ----

int FillInWorkSpace::openTicket(const QString &folderName, const QString &ticketName)
{
    return addFillInWidget(new FillInWidget(folderName, ticketName));
}

int FillInWorkSpace::addFillInWidget(FillInWidget *page)
{
    const int index = m_fillInStack->addWidget(page);
    connect(page, &FillInWidget::printTicket, this, [this] { onPrintRequested(false); });
    connect(page, &FillInWidget::aboutToClose, this, &FillInWorkSpace::fillInWidgetClosedRequested);
    return index;
}

void FillInWorkSpace::setCurrentFillInWidget(int index)
{
    FillInWidget *page = fillInWidgetAt(index);
    if (!page)
        return;
    m_fillInStack->setCurrentIndex(index);
    page->workSpace()->setWorkMode(WorkSpace::FillInMode);
}

void FillInWorkSpace::setCurrentTicket(const QString &ticketName)
{
    if (FillInWidget *page = fillInWidget(ticketName))
        m_fillInStack->setCurrentWidget(page);
}

void FillInWorkSpace::closeTicket(const QString &ticketName)
{
    for (int index = m_fillInStack->count() - 1; index >= 0; --index) {
        FillInWidget *page = fillInWidgetAt(index);
        if (page && page->ticketName() == ticketName) {
            m_fillInStack->removeWidget(page);
            page->deleteLater();
        }
    }
}

FillInWidget *FillInWorkSpace::fillInWidget(const QString &ticketName) const
{
    for (int index = 0; index < m_fillInStack->count(); ++index) {
        FillInWidget *page = fillInWidgetAt(index);
        if (page && page->ticketName() == ticketName)
            return page;
    }
    return nullptr;
}

FillInWidget *FillInWorkSpace::fillInWidgetAt(int index) const
{
    return qobject_cast<FillInWidget *>(m_fillInStack->widget(index));
}

FillInWidget *FillInWorkSpace::currentFillInWidget() const
{
    return qobject_cast<FillInWidget *>(m_fillInStack->currentWidget());
}

WorkSpace *FillInWorkSpace::currentWorkSpace() const
{
    FillInWidget *page = currentFillInWidget();
    return page ? page->workSpace() : nullptr;
}

QString FillInWorkSpace::currentTicketName() const
{
    FillInWidget *page = currentFillInWidget();
    return page ? page->ticketName() : QString();
}

void FillInWorkSpace::onSaveCurrentWorkSpaceRequested()
{
    if (FillInWidget *page = currentFillInWidget())
        page->save();
}

void FillInWorkSpace::onRenewCurrentWorkSpaceObjRequsted()
{
    if (WorkSpace *workSpace = currentWorkSpace())
        workSpace->renewObjs();
}

void FillInWorkSpace::setBatchSource(const QString &tableName, int rowCount)
{
    m_batchTableName = tableName;
    m_batchRowCount = rowCount;
}

// ---- print solution ----

bool FillInWorkSpace::createFirstPrintSolution()
{
    showMessageBox(tr("No Available Print Solution. \nPlease create a print solution."), QString(),
                   Tips, false, StandardBoxSize);
    PrintSolutionWizard wizard(true, PrintSolutionParam());
    wizard.setExcludedPrinters(QStringList());
    if (!PromptLayer::execDialog(&wizard))
        return false;
    ApplicationSettings settings;
    const PrintSolutionParam solution = wizard.printSolutionParam();
    settings.addPrintSolution(solution);
    printSolutionNameList = settings.printSolutionNames();
    currentPrintSolution = solution;
    settings.setDefaultPrintSolution(solution.printerName);
    emit defaultPrintSolutionCreated();
    return true;
}

// ---- printing ----

void FillInWorkSpace::onPrintRequested(bool batch)
{
    FillInWidget *page = currentFillInWidget();
    if (!page)
        return;
    if (currentPrintSolution.printerName.isEmpty() && !createFirstPrintSolution())
        return;
    if (!page->checkRequiredObjs()) {
        showMessageBox(tr("Content should be filled in to the required controls."), QString(), Tips,
                       false, StandardBoxSize);
        return;
    }
    if (m_printDialog->parentWidget() != window())
        m_printDialog->setParent(window(), m_printDialog->windowFlags());
    m_printDialog->setBatchMode(batch, m_batchRowCount);
    if (m_printDialog->execForTicket(page->folderName(), page->ticketName()) != 1)
        return;
    printWithValues(batch, m_printDialog->isLandscape(), m_printDialog->fromRow(),
                    m_printDialog->toRow(), m_printDialog->copyCount(),
                    m_printDialog->horizontalOffset(), m_printDialog->verticalOffset());
}

void FillInWorkSpace::printWithValues(bool batch, bool landscape, int fromRow, int toRow,
                                      int copies, double horizontalMm, double verticalMm)
{
    m_offsetX = 0 - horizontalMm;
    m_offsetY = 0 - verticalMm;
    m_printer->setCopyCount(copies);
    if (landscape)
        printWorkSpaceLandscape(m_printer.get(), batch, fromRow, toRow);
    else
        printWorkSpacePortrait(m_printer.get(), batch, fromRow, toRow);
}

void FillInWorkSpace::printWorkSpaceLandscape(QPrinter *printer, bool batch, int fromRow, int toRow)
{
    printWorkSpace(printer, true, batch, fromRow, toRow);
}

void FillInWorkSpace::printWorkSpacePortrait(QPrinter *printer, bool batch, int fromRow, int toRow)
{
    printWorkSpace(printer, false, batch, fromRow, toRow);
}

void FillInWorkSpace::printWorkSpace(QPrinter *printer, bool landscape, bool batch, int fromRow,
                                     int toRow)
{
    WorkSpace *workSpace = currentWorkSpace();
    if (!workSpace)
        return;
    // L and T as they are now: the dialog may have changed the solution.
    const PrintPageSetup setup =
        printPageSetup(workSpace->phySize(), landscape, currentPrintSolution, -m_offsetX,
                       -m_offsetY, printer->resolution());
    printer->setDocName(currentTicketName());
    workSpace->setPrintOffset(setup.printOffset.x(), setup.printOffset.y());
    applyPageSetup(printer, setup);
    // The area's own printer cannot hold the name of a queue that is not
    // installed (the printer keeps the one it had), so the print solution
    // names the queue asked for.
    PrintTarget target(*printer, printer == m_printer.get() ? currentPrintSolution.printerName
                                                            : printer->printerName());
    if (!target.isAvailable()) {
        reportMissingPrinter(target.printerName());
        return;
    }
    const QList<int> rows = batch ? batchRows(fromRow, toRow) : QList<int>{1};
    m_recordWarningShown = false;
    workSpace->setBatchPrinting(batch);
    // A batch refreshes the record list once at its end, also when it stops early.
    const auto batchEnd = qScopeGuard([this, workSpace, batch] {
        workSpace->setBatchPrinting(false);
        FillInWidget *page = currentFillInWidget();
        if (batch && page)
            page->queryWidget()->refreshReport();
    });
    printRows(*printer, setup, target, batch, rows);
}

// Each row's page is drawn here, on the GUI thread, into a recorded page
// (from a copy of the ticket, so the page on screen stays as it is); the pool
// makes it a PDF document of its own, so that every row stays one job, and
// the documents are handed to the target from here in row order. The target
// takes them one after another on its own thread while the next rows are
// drawn; a row's record is stored, in row order, once the target took its
// job. The first job it does not take stops the print: the jobs after it
// are never handed over and get no records.
void FillInWorkSpace::printRows(const QPrinter &settings, const PrintPageSetup &setup,
                                PrintTarget &target, bool batch, const QList<int> &rows)
{
    WorkSpace *workSpace = currentWorkSpace();
    PrintJobPool pool(PrintJobPool::defaultThreadCount(), settings.pageLayout(),
                      settings.resolution(), settings.docName());
    // A batch's records reach the disk a group at a time, not one commit
    // (and its flushes) per row; a group that cannot be committed is warned
    // about like any record not stored.
    std::unique_ptr<CommitGroup> records(batch ? new CommitGroup(mainDatabase()) : nullptr);
    const auto recordsEnd = qScopeGuard([&] {
        if (records && !records->finish())
            warnRecordNotStored();
    });
    struct HandedOver
    {
        WIDGET_DATA values;
        std::future<bool> taken;
    };
    std::deque<WIDGET_DATA> drawn;
    std::deque<HandedOver> atTarget;
    // Records the jobs the target has answered, in order, waiting for the
    // oldest while more than `unanswered` are left; false once one was
    // refused.
    const auto settle = [&](std::size_t unanswered) {
        while (!atTarget.empty()) {
            HandedOver &job = atTarget.front();
            if (atTarget.size() <= unanswered &&
                job.taken.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                return true;
            const bool taken = job.taken.get();
            const WIDGET_DATA values = std::move(job.values);
            atTarget.pop_front();
            if (!taken) {
                pool.discardAll();
                reportFailedJob(target.printerName(), target.refusalReason());
                return false;
            }
            acceptPrintedJob(batch, values);
        }
        return true;
    };
    // A few jobs wait at the target, so that it never waits for the next
    // one; more would only hold records back.
    const std::size_t queued = std::size_t(2 * PrintJobPool::defaultThreadCount());
    const auto handOverFirst = [&] {
        const QByteArray document = pool.takeFirst();
        atTarget.push_back({std::move(drawn.front()), target.submit(document)});
        drawn.pop_front();
        return settle(queued);
    };
    for (int row : rows) {
        auto page = std::make_shared<RecordedPage>(settings);
        QPainter painter(page.get());
        if (batch) {
            drawn.push_back(workSpace->drawBatchRow(&painter, setup.target, setup.rotated,
                                                    m_batchTableName, row));
        } else {
            workSpace->drawPage(&painter, setup.target, setup.rotated);
            drawn.emplace_back();
        }
        painter.end();
        pool.start(std::move(page));
        while (pool.isFull() || pool.firstFinished()) {
            if (!handOverFirst())
                return;
        }
    }
    while (pool.pending() > 0) {
        if (!handOverFirst())
            return;
    }
    settle(0);
}

// Zero-based rows from..to, counting down when to is smaller; rows outside
// the batch table are left out, so no job reads row -1 or beyond the end.
QList<int> FillInWorkSpace::batchRows(int fromRow, int toRow) const
{
    QList<int> rows;
    const int step = toRow >= fromRow ? 1 : -1;
    for (int row = fromRow;; row += step) {
        if (row >= 1 && row <= m_batchRowCount)
            rows << row - 1;
        if (row == toRow)
            break;
    }
    return rows;
}

// A job the target took: the page's serial numbers count on past the printed
// page (a batch's rows were drawn from a copy that counted on by itself), and
// the record keeps the values as they stood after the job.
void FillInWorkSpace::acceptPrintedJob(bool batch, const WIDGET_DATA &drawnValues)
{
    WorkSpace *workSpace = currentWorkSpace();
    workSpace->advanceSerialNums();
    storePrintRecord(batch ? drawnValues : workSpace->widgetData());
}

// The spooler's reason, when it gave one, tells the user what to do next (a
// queue that takes no jobs, one with too many waiting).
void FillInWorkSpace::reportFailedJob(const QString &printerName, const QString &reason)
{
    QString detail = tr("The printer %1 could not print the ticket.").arg(printerName);
    if (!reason.isEmpty())
        detail += QLatin1Char('\n') + reason;
    showMessageBox(tr("Print failed!"), detail, Warning, false, StandardBoxSize);
}

void FillInWorkSpace::reportMissingPrinter(const QString &printerName)
{
    showMessageBox(tr("Print failed!"),
                   tr("The printer %1 is not installed on this computer.").arg(printerName),
                   Warning, false, StandardBoxSize);
}

void FillInWorkSpace::updatetWorkSpaceHistory()
{
    if (FillInWidget *page = currentFillInWidget())
        storePrintRecord(page->workSpace()->widgetData());
}

void FillInWorkSpace::setRecordStore(RecordStore store)
{
    m_recordStore = std::move(store);
}

// The one step that stores a printed ticket: its values as they stood after
// its job. Without a store the receivers of ticketPrinted keep the records.
bool FillInWorkSpace::storePrintRecord(const WIDGET_DATA &values)
{
    FillInWidget *page = currentFillInWidget();
    if (!page)
        return false;
    const bool stored = !m_recordStore || m_recordStore(page->ticketName(), values);
    emit ticketPrinted(page->ticketName(), values);
    if (!page->workSpace()->isBatchPrinting())
        page->queryWidget()->refreshReport();
    if (stored)
        page->clearModified();
    else
        warnRecordNotStored();
    return stored;
}

// Once per print: a batch whose records all fail asks for one answer only.
void FillInWorkSpace::warnRecordNotStored()
{
    if (m_recordWarningShown)
        return;
    m_recordWarningShown = true;
    QString detail = tr("The ticket was printed, but its print record\ncould not be stored. The "
                        "values stay on the page.");
    const QString reason = saveFailureDetail();
    if (!reason.isEmpty())
        detail += QLatin1Char('\n') + reason;
    showMessageBox(tr("The print record was not stored!"), detail, Warning, false, StandardBoxSize);
}

// ---- preview ----

void FillInWorkSpace::onPrintPreviewRequested()
{
    if (!currentFillInWidget())
        return;
    if (currentPrintSolution.printerName.isEmpty() && !createFirstPrintSolution())
        return;
    std::unique_ptr<QPrinter> printer(PrinterSeam::createPrinter(currentPrintSolution.printerName));
    delete m_preview;
    m_previewPrinter = std::move(printer);
    m_preview = new PrintPreview(currentTicketName(), m_previewPrinter.get());
    connect(m_preview, &PrintPreview::paintRequested, this, &FillInWorkSpace::previewPrint);
    m_preview->setModal(false);
    m_preview->showMaximized();
}

void FillInWorkSpace::previewPrint(QPrinter *printer)
{
    FillInWidget *page = currentFillInWidget();
    if (!page)
        return;
    WorkSpace *workSpace = page->workSpace();
    const PrintPageSetup setup = previewPageSetup(workSpace->phySize(), printer->resolution());
    printer->setDocName(page->ticketName());
    printer->setPageOrientation(QPageLayout::Portrait);
    applyPageSetup(printer, setup);
    // The preview shows the serial numbers the next print will use.
    QPainter painter;
    if (painter.begin(printer)) {
        workSpace->drawPage(&painter, setup.target, false);
        painter.end();
    }
}
