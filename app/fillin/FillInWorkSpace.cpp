/*
 * Hosts the open fill-in pages in a stack, one page per ticket, and runs printing and preview for
 * the current page. A page's Print request comes to onPrintRequested. That method makes sure a
 * print solution exists, checks the required fields and runs the print dialog. It then hands the
 * dialog's values on to printWorkSpace, which sets up the page, drives a PrintRun and handles each
 * printed job. The area owns one printer for real prints and a fresh one for each preview, and
 * reads and writes the solution in use through the shared currentPrintSolution and
 * printSolutionNameList.
 */
#include "FillInWorkSpace.h"

#include "ApplicationSettings.h"
#include "FillInWidget.h"
#include "MainDatabase.h"
#include "MessageBoxes.h"
#include "PrintDialog.h"
#include "PrintPageSetup.h"
#include "PrintPreview.h"
#include "PrintRecordWriter.h"
#include "PrintRun.h"
#include "PrintSolutionWizard.h"
#include "PrinterSeam.h"
#include "PromptLayer.h"
#include "QueryWidget.h"
#include "ShellGlobals.h"
#include "WorkSpace.h"

#include <QPainter>
#include <QPrinter>
#include <QStackedWidget>
#include <QVBoxLayout>

FillInWorkSpace::FillInWorkSpace(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_fillInStack = new QStackedWidget;
    layout->addWidget(m_fillInStack);
    // The printer for real prints, kept for the area's lifetime and shared with the print dialog.
    m_printer.reset(PrinterSeam::createPrinter(currentPrintSolution.printerName));
    // Parented here for now; each print moves the dialog to the window the
    // area sits in, since the area may be created before its ancestors.
    m_printDialog = new PrintDialog(m_printer.get(), this);
    connect(m_printDialog, &PrintDialog::printSolutionChanged, this,
            &FillInWorkSpace::printSolutionChanged);
}

FillInWorkSpace::~FillInWorkSpace()
{
    // The preview is deleted before its printer, which it draws on. The dialog is deleted
    // explicitly because a print may have moved it to another parent, and this happens before
    // m_printer is freed after the body.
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
    // The page is created without a parent, and adding it to the stack reparents it.
    return addFillInWidget(new FillInWidget(folderName, ticketName));
}

int FillInWorkSpace::addFillInWidget(FillInWidget *page)
{
    const int index = m_fillInStack->addWidget(page);
    // Every page's Print button prints the current page as a single job.
    connect(page, &FillInWidget::printTicket, this, [this] { onPrintRequested(false); });
    connect(page, &FillInWidget::aboutToClose, this, &FillInWorkSpace::fillInWidgetClosedRequested);
    return index;
}

void FillInWorkSpace::setCurrentFillInWidget(int index)
{
    FillInWidget *page = fillInWidgetAt(index);
    // An index outside the stack yields no widget, so nothing changes.
    if (!page)
        return;
    m_fillInStack->setCurrentIndex(index);
    // Showing a page through this call puts its workspace back into fill-in mode, leaving any
    // record mode set by a double-click.
    page->workSpace()->setWorkMode(WorkSpace::FillInMode);
}

void FillInWorkSpace::setCurrentTicket(const QString &ticketName)
{
    if (FillInWidget *page = fillInWidget(ticketName))
        m_fillInStack->setCurrentWidget(page);
}

void FillInWorkSpace::closeTicket(const QString &ticketName)
{
    // Counts down because removing a page shifts the later indices; every page with the ticket
    // name is removed, not only the first.
    for (int index = m_fillInStack->count() - 1; index >= 0; --index) {
        FillInWidget *page = fillInWidgetAt(index);
        if (page && page->ticketName() == ticketName) {
            m_fillInStack->removeWidget(page);
            // deleteLater, since the close usually starts from the page's own Close button while
            // the page is still inside its signal.
            page->deleteLater();
        }
    }
}

FillInWidget *FillInWorkSpace::fillInWidget(const QString &ticketName) const
{
    for (int index = 0; index < m_fillInStack->count(); ++index) {
        FillInWidget *page = fillInWidgetAt(index);
        // The first page with the name is the one returned.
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
    // The row count bounds batchRows, so rows beyond it are never printed.
    m_batchRowCount = rowCount;
}

// ---- print solution ----

bool FillInWorkSpace::createFirstPrintSolution()
{
    showMessageBox(tr("No Available Print Solution. \nPlease create a print solution."), QString(),
                   Tips, false, StandardBoxSize);
    PrintSolutionWizard wizard(true, PrintSolutionParam());
    wizard.setExcludedPrinters(QStringList());
    // A cancelled wizard leaves no solution, and the caller stops.
    if (!PromptLayer::execDialog(&wizard))
        return false;
    ApplicationSettings settings;
    const PrintSolutionParam solution = wizard.printSolutionParam();
    settings.addPrintSolution(solution);
    printSolutionNameList = settings.printSolutionNames();
    currentPrintSolution = solution;
    // The new solution becomes both the current one and the saved default, and the name list is
    // reread from the settings so that it includes it.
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
    // Without a current printer name, the user must create a first solution before anything else
    // happens.
    if (currentPrintSolution.printerName.isEmpty() && !createFirstPrintSolution())
        return;
    if (!page->checkRequiredObjs()) {
        showMessageBox(tr("Content should be filled in to the required controls."), QString(), Tips,
                       false, StandardBoxSize);
        return;
    }
    // The flags are passed back because setParent resets the window flags, which would turn the
    // dialog into a child widget.
    if (m_printDialog->parentWidget() != window())
        m_printDialog->setParent(window(), m_printDialog->windowFlags());
    m_printDialog->setBatchMode(batch, m_batchRowCount);
    // Any result other than 1 from the dialog counts as cancelled.
    if (m_printDialog->execForTicket(page->folderName(), page->ticketName()) != 1)
        return;
    printWithValues(batch, m_printDialog->isLandscape(), m_printDialog->fromRow(),
                    m_printDialog->toRow(), m_printDialog->copyCount(),
                    m_printDialog->horizontalOffset(), m_printDialog->verticalOffset());
}

void FillInWorkSpace::printWithValues(bool batch, bool landscape, int fromRow, int toRow,
                                      int copies, double horizontalMm, double verticalMm)
{
    // Stored negated, and printWorkSpace negates them again: an offset of 2.5 mm is stored as -2.5
    // and reaches printPageSetup as 2.5.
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
    FillInWidget *page = currentFillInWidget();
    if (!page)
        return;
    WorkSpace *workSpace = page->workSpace();
    // L and T as they are now: the dialog may have changed the solution.
    const PrintPageSetup setup =
        printPageSetup(workSpace->phySize(), landscape, currentPrintSolution, -m_offsetX,
                       -m_offsetY, printer->resolution());
    printer->setDocName(page->ticketName());
    // The workspace draws at the offset the setup worked out, and the printer takes the setup's
    // page before the run starts.
    workSpace->setPrintOffset(setup.printOffset.x(), setup.printOffset.y());
    applyPageSetup(printer, setup);
    // The area's own printer cannot hold the name of a queue that is not
    // installed (the printer keeps the one it had), so the print solution
    // names the queue asked for.
    PrintRun run(*workSpace, *printer,
                 printer == m_printer.get() ? currentPrintSolution.printerName
                                            : printer->printerName(),
                 setup);
    if (batch)
        run.setBatch(m_batchTableName, batchRows(fromRow, toRow));
    // The run lives in this stack frame, so the connection ends with it; each job the target took
    // passes through acceptPrintedJob.
    connect(&run, &PrintRun::jobPrinted, this,
            [this, page, batch](const WIDGET_DATA &values, bool recorded) {
                acceptPrintedJob(page, batch, values, recorded);
            });
    run.exec();
    // A batch refreshes the record list once at its end, also when it stopped.
    if (batch && run.printedCount() > 0)
        page->queryWidget()->refreshReport();
}

// Zero-based rows from..to, counting down when to is smaller; rows outside
// the batch table are left out, so no job reads row -1 or beyond the end.
QList<int> FillInWorkSpace::batchRows(int fromRow, int toRow) const
{
    QList<int> rows;
    // Rows come in one-based, and the loop walks from fromRow toward toRow in either direction,
    // stopping on toRow.
    const int step = toRow >= fromRow ? 1 : -1;
    for (int row = fromRow;; row += step) {
        // Example with 5 table rows: 4 to 7 gives indices 3 and 4, 3 to 1 gives 2, 1 and 0, and 0
        // to 0 gives none.
        if (row >= 1 && row <= m_batchRowCount)
            rows << row - 1;
        if (row == toRow)
            break;
    }
    return rows;
}

// A job the target took, its record already stored (or not, said already):
// the page's serial numbers count on past the printed page (the rows were
// drawn from a copy that counted on by itself), and the page is no longer
// modified once the printed values are kept in a record.
void FillInWorkSpace::acceptPrintedJob(FillInWidget *page, bool batch, const WIDGET_DATA &values,
                                       bool recorded)
{
    page->workSpace()->advanceSerialNums();
    emit ticketPrinted(page->ticketName(), values);
    // A single print refreshes the record list after each job, while a batch leaves that to
    // printWorkSpace, once at its end.
    if (!batch)
        page->queryWidget()->refreshReport();
    if (recorded)
        page->clearModified();
}

// Stores the page's values as they stand as a print record of its own.
void FillInWorkSpace::updatetWorkSpaceHistory()
{
    FillInWidget *page = currentFillInWidget();
    if (!page)
        return;
    const WIDGET_DATA values = page->workSpace()->widgetData();
    // Written directly to the ticket's print records, outside the page's save and its
    // insert-or-update choice.
    const bool stored = PrintRecordWriter(page->ticketName()).write(values);
    // Emitted even when the store failed; only the modified flag depends on the result.
    emit ticketPrinted(page->ticketName(), values);
    page->queryWidget()->refreshReport();
    if (stored)
        page->clearModified();
    else
        PrintRun::warnRecordNotStored(saveFailureDetail());
}

// ---- preview ----

void FillInWorkSpace::onPrintPreviewRequested()
{
    if (!currentFillInWidget())
        return;
    if (currentPrintSolution.printerName.isEmpty() && !createFirstPrintSolution())
        return;
    // Each preview gets a new printer for the current solution, so it uses a solution changed
    // since the last preview.
    std::unique_ptr<QPrinter> printer(PrinterSeam::createPrinter(currentPrintSolution.printerName));
    // The old preview is deleted before the move frees the printer it drew on.
    delete m_preview;
    m_previewPrinter = std::move(printer);
    m_preview = new PrintPreview(currentTicketName(), m_previewPrinter.get());
    connect(m_preview, &PrintPreview::paintRequested, this, &FillInWorkSpace::previewPrint);
    // Non-modal, so the preview stays open beside the pages, and a later request replaces it.
    m_preview->setModal(false);
    m_preview->showMaximized();
}

void FillInWorkSpace::previewPrint(QPrinter *printer)
{
    FillInWidget *page = currentFillInWidget();
    if (!page)
        return;
    WorkSpace *workSpace = page->workSpace();
    // The preview setup takes only the page size and the resolution, not the solution's offsets,
    // and the orientation is always portrait.
    const PrintPageSetup setup = previewPageSetup(workSpace->phySize(), printer->resolution());
    printer->setDocName(page->ticketName());
    printer->setPageOrientation(QPageLayout::Portrait);
    applyPageSetup(printer, setup);
    // The preview shows the serial numbers the next print will use.
    QPainter painter;
    // If the painter cannot start on the printer, the preview stays blank.
    if (painter.begin(printer)) {
        workSpace->drawPage(&painter, setup.target, false);
        painter.end();
    }
}
