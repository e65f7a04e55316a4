// The ribbon command dispatch of the main widget controller and the commands
// on the report tables.

#include "MainWidgetController.h"

#include "Batch_Query_Report.h"
#include "DesignWorkSpace.h"
#include "ErrorMessage.h"
#include "FillInWidget.h"
#include "FillInWorkSpace.h"
#include "InfoBrowseWidget.h"
#include "InfoTableService.h"
#include "InfoWidget.h"
#include "MessageBoxes.h"
#include "QueryWidget.h"
#include "ReportSearchDialog.h"
#include "SearchDialog.h"
#include "TopTabBar.h"
#include "WorkSpace.h"

#include <QHash>
#include <QSqlTableModel>

// Codes without a command (10, 11, 14, 23 to 27, 36, 41 to 43, 65 to 73 and
// above 76) are ignored, as are those of pages the window does not hold.
void MainWidgetController::onRibbonToggled(MENU_SIGNAL_TYPE code)
{
    // The order matters only for codes that two groups could claim. The short-circuit stops at the
    // first group that returns true, and the design group is tried last.
    if (!runTicketCode(code) && !runTableCode(code) && !runInfoMenuCode(code) &&
        !runPrintCode(code))
        runDesignCode(code);
}

// The print page's commands act on the ticket shown in the fill-in page.
bool MainWidgetController::runPrintCode(int code)
{
    switch (code) {
    case MENU_CLEAN_TICKET:
        m_fillInPage->onRenewCurrentWorkSpaceObjRequsted();
        break;
    case MENU_SAVE_TICKET:
        m_fillInPage->onSaveCurrentWorkSpaceRequested();
        break;
    case MENU_PRINT_TICKET:
        m_fillInPage->onPrintRequested(false);
        break;
    case MENU_BATCH_PRINT:
        // With no workspace current, a batch print from the print ribbon does nothing.
        if (WorkSpace *workSpace = m_fillInPage->currentWorkSpace())
            openBatchReport(workSpace->folderName(), workSpace->ticketName());
        break;
    case MENU_PREVIEW_TICKET:
        m_fillInPage->onPrintPreviewRequested();
        break;
    default:
        return false;
    }
    return true;
}

bool MainWidgetController::runTicketCode(int code)
{
    switch (code) {
    case MENU_PASTE_TICKET:
        onPasteTicketRequested();
        break;
    case MENU_CUT_TICKET:
        onCutTicketRequested();
        break;
    case MENU_COPY_TICKET:
        onCopyTicketRequested();
        break;
    case MENU_CREATE_FOLDER:
        onCreateNewFolderRequested();
        break;
    case MENU_DELETE_FOLDER:
        onDeleteCurrentFolderRequested();
        break;
    case MENU_RENAME_FOLDER:
        onRenameCurrentFolderRequested();
        break;
    case MENU_CREATE_TICKET:
        onCreateNewTicketRequested();
        break;
    case MENU_DELETE_TICKET:
        onDeleteTicketRequested();
        break;
    case MENU_RENAME_TICKET:
        onRenameTicketRequested();
        break;
    case MENU_SEARCH_TICKETS:
        // The dialog is shown without being opened modally, so the window stays usable while it is
        // up.
        m_searchDialog->show();
        break;
    case MENU_EXPORT_TICKET:
        onExportTicketRequested();
        break;
    case MENU_IMPORT_TICKET:
        onImportTicketRequested();
        break;
    case MENU_HELP:
        onOpenInstructionBook();
        break;
    case MENU_ABOUT:
        onShowAboutDialog();
        break;
    // Closing goes through the same path as the tab's close button, so unsaved values are asked
    // about first.
    case MENU_CLOSE_TICKET:
        onQuitPrintRequested();
        break;
    default:
        return false;
    }
    return true;
}

// A table command goes to the report page while the info page is hidden,
// else to the info page.
bool MainWidgetController::runTableCode(int code)
{
    // Read once before the switch. Commands without an info-page counterpart ignore it and always
    // act on the report page.
    const bool onReport = m_infoPage->isHidden();
    switch (code) {
    case MENU_SAVE_TABLE:
        onReport ? onSaveReportRequested() : m_infoPage->onSaveTable();
        break;
    case MENU_REFRESH_TABLE:
        onReport ? onRevertReportRequested() : m_infoPage->onRevertTable();
        break;
    case MENU_CLEAR_TABLE:
        clearReportTable();
        break;
    case MENU_IMPORT_BATCH_ROWS:
        // These report-only codes run whatever page is shown, as do the info-table import and
        // export below.
        m_reportPage->showImportBatchDialog();
        break;
    case MENU_EXPORT_REPORT_TABLE:
        m_reportPage->exportToExcel();
        break;
    case MENU_IMPORT_INFO_TABLE:
        m_infoPage->infoBrowseWidget()->importFromExcel();
        break;
    case MENU_EXPORT_INFO_TABLE:
        m_infoPage->infoBrowseWidget()->exportToExcel();
        break;
    case MENU_CREATE_ROW:
        // Row creation and deletion go through the controller on the report side so that failures
        // can be reported in a message box.
        onReport ? onCreateRowRequested() : m_infoPage->onMenuCreateRow();
        break;
    case MENU_DELETE_ROW:
        onReport ? onDeleteRowRequested() : m_infoPage->onMenuDeleteRow();
        break;
    case MENU_PRINT_BATCH_ROWS:
        batchPrintFromReport();
        break;
    case MENU_FIND_REPLACE:
        showReportSearchDialog();
        break;
    case MENU_BACK_FROM_TABLE:
        backFromReport();
        break;
    default:
        return false;
    }
    return true;
}

bool MainWidgetController::runInfoMenuCode(int code)
{
    switch (code) {
    case MENU_CREATE_INFO_TABLE:
        m_infoPage->onCreateNewFolder();
        break;
    case MENU_COPY_INFO_TABLE:
        m_infoPage->onCopyTable();
        break;
    case MENU_DELETE_INFO_TABLE:
        m_infoPage->onMenuDeleteFolder();
        break;
    case MENU_RENAME_INFO_TABLE:
        m_infoPage->onMenuRenameFolder();
        break;
    case MENU_LOCK_INFO_TABLE:
        m_infoPage->onMenuLockFolder();
        break;
    case MENU_CREATE_COLUMN:
        m_infoPage->onMenuCreateColumn();
        break;
    case MENU_MODIFY_COLUMN:
        m_infoPage->onMenuModifyColumnName();
        break;
    case MENU_DELETE_COLUMN:
        m_infoPage->onMenuDeleteColumn();
        break;
    case MENU_PASTE_ROW:
        m_infoPage->onMenuPasteRow();
        break;
    case MENU_COPY_ROW:
        m_infoPage->onMenuCopyRow();
        break;
    default:
        return false;
    }
    return true;
}

// A code without its own branch here returns false, and onRibbonToggled then drops it.
bool MainWidgetController::runDesignCode(int code)
{
    using Slot = void (DesignWorkSpace::*)();
    // Built once, on the first call, and reused. Each entry maps a ribbon code to a parameterless
    // DesignWorkSpace slot.
    static const QHash<int, Slot> designSlots{
        {MENU_TICKET_FORMULA, &DesignWorkSpace::onShowFormulaEditRequested},
        {MENU_SAVE_DESIGN, &DesignWorkSpace::onSaveDesignWorkSpace},
        {MENU_PASTE_OBJECTS, &DesignWorkSpace::onPasteObjRequested},
        {MENU_CUT_OBJECTS, &DesignWorkSpace::onCutObjRequested},
        {MENU_COPY_OBJECTS, &DesignWorkSpace::onCopyObjRequested},
        {MENU_DELETE_OBJECTS, &DesignWorkSpace::onDeleteObjRequested},
        {MENU_UNDO, &DesignWorkSpace::onUndoRequested},
        {MENU_REDO, &DesignWorkSpace::onRedoRequested},
        {MENU_ZOOM_RESET, &DesignWorkSpace::onZoomResetRequested},
        {MENU_ZOOM_IN, &DesignWorkSpace::onZoomInRequested},
        {MENU_ZOOM_OUT, &DesignWorkSpace::onZoomOutRequested}};
    // These three codes run controller methods rather than a design page slot, because they also
    // affect the window's views or ticket files.
    if (code == MENU_TICKET_PROPERTIES)
        onUpdateTicketPropertyRequested();
    else if (code == MENU_QUIT_DESIGN)
        onQuitDesignRequested();
    else if (code == MENU_RESTORE_DESIGN)
        onRestoreDesignRequested();
    else if (designSlots.contains(code))
        (m_designPage->*designSlots.value(code))();
    else
        return false;
    return true;
}

// The print history of the ticket's open tab shows the same records, so it
// is reloaded whether or not the user confirmed.
void MainWidgetController::clearReportTable()
{
    // The clear runs, or is declined, inside the report page's own confirmation. The refresh below
    // happens in both cases.
    m_reportPage->confirmClearTable();
    const QString ticketName = m_reportPage->ticketName();
    // If no tab of the report's ticket is open, there is no print history to refresh.
    if (!m_tabBar->openTicketNames().contains(ticketName))
        return;
    if (FillInWidget *page = m_fillInPage->fillInWidget(ticketName))
        page->queryWidget()->refreshReport();
}

// Prints the rows stored in the shown table: rows the user declined to save
// are not in the table and would print as empty tickets. A failed save keeps
// the page and its edits.
void MainWidgetController::batchPrintFromReport()
{
    // An empty model stops the print before any save question is asked.
    if (m_reportPage->tableModel()->rowCount(QModelIndex()) == 0) {
        showBox(tr("No Printable Content Found!"), QString(), Tips);
        return;
    }
    // A declined or failed save stops the print and leaves the page and its edits in place.
    if (!m_reportPage->confirmSaveBeforeBack())
        return;
    const QString tableName = m_reportPage->tableName();
    // Counts the rows stored in the database rather than the model's rows. For example, 5 shown
    // rows of which 2 were never saved give 3.
    const int storedRows = InfoTableService().rowCountOfTable(tableName);
    // A count of zero or less, for instance when every row is unsaved, ends here with the same
    // message as an empty model.
    if (storedRows <= 0) {
        showBox(tr("No Printable Content Found!"), QString(), Tips);
        return;
    }
    // The names are read before showHome, which switches the view away from the report page.
    const QString folderName = m_reportPage->folderName();
    const QString ticketName = m_reportPage->ticketName();
    showHome();
    openTicketTab(folderName, ticketName);
    // The batch source must be set before the print request. The true argument then prints the
    // storedRows rows of tableName instead of the single shown ticket.
    m_fillInPage->setBatchSource(tableName, storedRows);
    m_fillInPage->onPrintRequested(true);
}

// The report page offers the columns of the ticket it shows, which after a
// batch print started from a fill-in tab need not be the picker's selection.
void MainWidgetController::showReportSearchDialog()
{
    // The same hidden-page test used for table routing also picks the table whose columns the
    // dialog offers.
    m_reportSearchDialog->setTableName(m_infoPage->isHidden() ? m_reportPage->ticketName()
                                                              : m_infoPage->currentInfoName());
    m_reportSearchDialog->show();
}

// A failed save keeps the report with its edits.
void MainWidgetController::backFromReport()
{
    if (m_reportPage->confirmSaveBeforeBack())
        showHome();
}

void MainWidgetController::onSaveReportRequested()
{
    // saveTable returns an ErrorMessage code. Codes other than the two tested below show no box.
    const int result = m_reportPage->saveTable();
    if (result == ErrorMessage::NoError)
        showBox(tr("Save modified data Success!"), QString(), Correct);
    else if (result == ErrorMessage::SaveOrCommandFailed)
        showBox(tr("Save modified data error!"), saveFailureDetail(), Warning);
}

// Cancel discards the edits; a failed save keeps them, unlike a refresh.
void MainWidgetController::onRevertReportRequested()
{
    // The save's result is judged by reading the dirty flag again afterwards. A save that leaves
    // it set returns before the revert, so the edits stay.
    if (m_reportPage->isDirty() &&
        askBox(tr("Save modified data before refresh table?"), QString())) {
        onSaveReportRequested();
        if (m_reportPage->isDirty())
            return;
    }
    // Reached when the table is clean, when the user chose not to save, or when the save
    // succeeded.
    m_reportPage->revertTable();
}

void MainWidgetController::onCreateRowRequested()
{
    // appendRow reports failure with false, which is the only case shown to the user.
    if (!m_reportPage->appendRow())
        showBox(tr("Create record error!"), QString(), Tips);
}

void MainWidgetController::onDeleteRowRequested()
{
    // Declining the question deletes nothing.
    if (!askBox(tr("Delete Rows ?"), QString()))
        return;
    if (m_reportPage->deleteSelectedRows())
        showBox(tr("Delete Rows success!"), QString(), Tips);
    else
        showBox(tr("Delete Rows error!"), saveFailureDetail(), Tips);
}

void MainWidgetController::onSearchInfo(bool isPrecise, const QString &text)
{
    // Routed like the table commands: the report page is searched while the info page is hidden.
    if (m_infoPage->isHidden())
        onSearchReportContentRequested(isPrecise, text);
    else
        m_infoPage->onSearchInfoContent(isPrecise, text);
}

void MainWidgetController::onSearchReportContentRequested(bool isPrecise, const QString &text)
{
    // Empty text is not searched and goes straight to the not-found message.
    if (!text.isEmpty() && m_reportPage->searchContent(isPrecise, text))
        return;
    // Resetting the cursor means the next search starts from the beginning instead of after the
    // last match.
    m_reportPage->resetSearchCursor();
    showBox(tr("Can not find what you are search, \nor at the end of the table!"), QString(), Tips);
}

void MainWidgetController::onReplaceReportContent(const QString &searchText,
                                                  const QString &replacement)
{
    // While the info page is shown, it handles the replacement itself and the report page is left
    // untouched.
    if (!m_infoPage->isHidden()) {
        m_infoPage->onReplaceInfoContent(searchText, replacement);
        return;
    }
    // Replaces only in the current cell. A false result means no match there.
    if (!m_reportPage->replaceInCurrentCell(searchText, replacement))
        showBox(tr("Can not find a match record!"), QString(), Tips);
}

void MainWidgetController::onReplaceReportAllContent(bool allColumns, const QString &columnName,
                                                     const QString &searchText,
                                                     const QString &replacement)
{
    if (!m_infoPage->isHidden()) {
        m_infoPage->onReplaceInfoAllContent(allColumns, columnName, searchText, replacement);
        return;
    }
    // allColumns decides whether columnName limits the replacement to one column.
    if (!m_reportPage->replaceAllContent(allColumns, columnName, searchText, replacement))
        showBox(tr("Can not find a match record!"), QString(), Tips);
}
