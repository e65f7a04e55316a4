/*
 * Implements the report page for one template's batch rows or print records on top of ReportSpace.
 * setReportKind picks the edit triggers, and setTicketName then resolves the table name, gives the
 * model the ticket's controls and refreshes. A double click may first offer to save pending edits,
 * then loads the clicked row's record through a TicketsDetailFacade and emits it with its id.
 * Imported rows are appended to the model by column header, and an export runs an
 * ExportQueryToExcelRunnable in the thread pool behind a WaitProgressDlg, which writes through the
 * ExcelWriter methods at the end.
 */
#include "Batch_Query_Report.h"

#include "RecordTableModel.h"

#include "DAOFactory.h"
#include "DataStoreHelpers.h"
#include "ErrorMessage.h"
#include "ExcelExportSteps.h"
#include "ExportQueryToExcelRunnable.h"
#include "ImportBatchDialog.h"
#include "MessageBoxes.h"
#include "PromptLayer.h"
#include "TicketsDetailFacade.h"
#include "WaitProgressDlg.h"

#include <QSqlTableModel>
#include <QTableView>
#include <QThreadPool>

#include <memory>

Batch_Query_Report::Batch_Query_Report(QWidget *parent) : ReportSpace(parent)
{
    setupPage();
    connect(m_tableView, &QTableView::doubleClicked, this, &Batch_Query_Report::onDoubleClicked);
}

bool Batch_Query_Report::hasColumn(const QString &)
{
    return true;
}

bool Batch_Query_Report::createColumn(const QString &)
{
    return true;
}

bool Batch_Query_Report::renameCurrentColumn(const QString &)
{
    return true;
}

bool Batch_Query_Report::deleteCurrentColumn()
{
    return true;
}

// Column 0 is the hidden id; the search itself never matches it.
void Batch_Query_Report::resetSearchCursor()
{
    setSearchCursor(0, 0);
}

void Batch_Query_Report::setupPage()
{
    ReportSpace::setupPage();
    reloadModel();
    resetSearchCursor();
}

void Batch_Query_Report::setReportKind(int kind)
{
    m_reportKind = kind;
    // Batch rows can be edited in the view by a double click, while print records are read-only;
    // any other kind leaves the triggers as they were.
    if (kind == BatchReport)
        m_tableView->setEditTriggers(QAbstractItemView::DoubleClicked);
    else if (kind == PrintRecordReport)
        m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int Batch_Query_Report::reportKind() const
{
    return m_reportKind;
}

void Batch_Query_Report::setTicketName(const QString &ticketName)
{
    m_ticketName = ticketName;
    std::unique_ptr<TicketsDetailFacade> facade(createTicketsDetailFacade());
    // Only the two kinds of this page name a table; kind 0 would name the
    // information table whose number happens to equal the template's id.
    const bool ownKind = m_reportKind == BatchReport || m_reportKind == PrintRecordReport;
    m_tableName = ownKind ? tableNameOf(m_reportKind, facade->templateId(ticketName)) : QString();
    // The cast relies on createTableModel, which builds a RecordTableModel for this page.
    static_cast<RecordTableModel *>(m_tableModel)
        ->setControls(facade->ticketDetails(ticketName, mainDatabaseName()).values());
    refresh();
}

QString Batch_Query_Report::ticketName() const
{
    return m_ticketName;
}

void Batch_Query_Report::setFolderName(const QString &folderName)
{
    m_folderName = folderName;
}

QString Batch_Query_Report::folderName() const
{
    return m_folderName;
}

QString Batch_Query_Report::tableName() const
{
    return m_tableName;
}

bool Batch_Query_Report::insertRecord(const QString &ticketName, const WIDGET_DATA &data)
{
    std::unique_ptr<TicketsDetailFacade> facade(createTicketsDetailFacade());
    return facade->addPrintRecord(ticketName, data);
}

bool Batch_Query_Report::updateRecord(const QString &ticketName, const WIDGET_DATA &data)
{
    std::unique_ptr<TicketsDetailFacade> facade(createTicketsDetailFacade());
    // The record updated is the one whose id the last double click or setRecordId left in
    // m_recordId.
    return facade->modifyPrintRecord(ticketName, data, m_recordId);
}

bool Batch_Query_Report::isBlankRecordLoaded() const
{
    return m_blankRecordLoaded;
}

void Batch_Query_Report::setRecordId(int recordId)
{
    m_recordId = recordId;
}

int Batch_Query_Report::recordId() const
{
    return m_recordId;
}

WIDGET_DATA Batch_Query_Report::loadedRecord() const
{
    return m_loadedRecord;
}

void Batch_Query_Report::onDoubleClicked(const QModelIndex &index)
{
    QModelIndex cell = index;
    // When the user agrees and the save succeeds, the row is then taken from the view's current
    // index instead of the clicked one; after a failed save the clicked index is kept, along with
    // the unsaved edits.
    if (isDirty() && showMessageBox(tr("Save modified data before print info?"), QString(), Tips,
                                    true, StandardBoxSize)) {
        if (saveTable() == ErrorMessage::NoError) {
            showMessageBox(tr("Save modified data Success!"), QString(), Correct, false,
                           StandardBoxSize);
            cell = m_tableView->currentIndex();
        } else {
            showMessageBox(tr("Save modified data error!"), saveFailureDetail(), Warning, false,
                           StandardBoxSize);
        }
    }
    // The id comes from hidden column 0 of the row. For a kind other than the two, m_loadedRecord
    // keeps its previous value but is still emitted.
    m_blankRecordLoaded = isRowBlank(cell.row());
    m_recordId = m_tableModel->index(cell.row(), 0).data().toInt();
    std::unique_ptr<TicketsDetailFacade> facade(createTicketsDetailFacade());
    if (m_reportKind == PrintRecordReport)
        m_loadedRecord = facade->printRecord(m_ticketName, m_recordId);
    else if (m_reportKind == BatchReport)
        m_loadedRecord = facade->batchRecord(m_ticketName, m_recordId);
    emit doubleClickedRec(m_loadedRecord, m_recordId);
}

ReportTableModel *Batch_Query_Report::createTableModel(const QSqlDatabase &database)
{
    return new RecordTableModel(this, database);
}

// Blank as stored: an unchecked check box shows no text but holds 0.
bool Batch_Query_Report::isRowBlank(int row) const
{
    const int columns = m_tableModel->columnCount();
    // A table with only the id column has no cells to be blank, so its rows count as not blank.
    if (columns < 2)
        return false;
    for (int column = 1; column < columns; ++column) {
        if (!m_tableModel->index(row, column).data(Qt::EditRole).toString().isEmpty())
            return false;
    }
    return true;
}

void Batch_Query_Report::confirmClearTable()
{
    if (showMessageBox(tr("Clear Table ?"), QString(), Tips, true, StandardBoxSize))
        clearTable();
}

bool Batch_Query_Report::confirmSaveBeforeBack()
{
    if (!isDirty())
        return true;
    // Declining to save still lets the page go back, so this returns true.
    if (!showMessageBox(tr("Save modified data before back?"), QString(), Tips, true,
                        StandardBoxSize))
        return true;
    if (saveTable() == ErrorMessage::NoError) {
        showMessageBox(tr("Save modified data Success!"), QString(), Correct, false,
                       StandardBoxSize);
        return true;
    }
    showMessageBox(tr("Save modified data error!"), saveFailureDetail(), Warning, false,
                   StandardBoxSize);
    return false;
}

void Batch_Query_Report::setCellByColumnName(int row, const QString &columnName,
                                             const QString &text)
{
    // Column 0 is the hidden id and is never written: a name that resolves to 0 is ignored.
    const int column = columnIndexOf(importedColumnName(columnName));
    if (column != 0)
        m_tableModel->setData(m_tableModel->index(row, column), text, Qt::EditRole);
}

// An empty cell is stored as an empty text, not as NULL, as appendRow leaves
// the first column.
bool Batch_Query_Report::appendImportedRows(const QStringList &columnNames,
                                            const QList<QStringList> &values, int begin, int end)
{
    // targets.at(c) is the table column for imported column c; a 0 there is skipped below.
    QVector<int> targets;
    for (const QString &name : columnNames)
        targets << columnIndexOf(importedColumnName(name));
    auto *model = static_cast<ReportTableModel *>(m_tableModel);
    const auto text = [](const QString &value) {
        return value.isNull() ? QStringLiteral("") : value;
    };
    // Appends end - begin rows, and the lambda fills row i from imported row begin + i: with begin
    // 10 and end 13, rows 10, 11 and 12 are used.
    return model->appendRows(end - begin, [&](int i, QSqlRecord &record) {
        // Column 1 first gets an empty text; an imported value for that column overwrites it in
        // the loop.
        record.setValue(1, QStringLiteral(""));
        record.setGenerated(1, true);
        const int row = begin + i;
        for (int c = 0; c < targets.size() && c < values.size(); ++c) {
            // Columns beyond the shorter of targets and values, columns without a target, and rows
            // past the end of a column's values are all skipped, so a ragged import leaves those
            // cells as appendRows sets them.
            if (targets.at(c) == 0 || row >= values.at(c).size())
                continue;
            record.setValue(targets.at(c), text(values.at(c).at(row)));
            record.setGenerated(targets.at(c), true);
        }
    });
}

void Batch_Query_Report::exportToExcel()
{
    const QString path =
        ExcelExportSteps::askExportPath(this, m_ticketName + QStringLiteral(".xlsx"));
    if (path.isEmpty())
        return;
    // The task is given this page and writes its rows through the ExcelWriter methods below.
    auto *task = new ExportQueryToExcelRunnable(path, this);
    WaitProgressDlg dialog(task);
    QThreadPool::globalInstance()->start(task, 0);
    // Success needs both the dialog's 1 and no error code from the task.
    const bool succeeded = dialog.exec() == 1 && task->errorCode() == ErrorMessage::NoError;
    ExcelExportSteps::reportExport(succeeded, task->errorText(), path);
}

// The result is not used: the wizard reports its own failures, and the page
// shows whatever it stored or left pending.
void Batch_Query_Report::showImportBatchDialog()
{
    ImportBatchDialog dialog(this, nullptr);
    PromptLayer::execDialog(&dialog);
}

bool Batch_Query_Report::openExcelExport(const QString &path)
{
    return m_exportWriter.open(path);
}

bool Batch_Query_Report::closeExcelExport()
{
    return m_exportWriter.close();
}

QString Batch_Query_Report::excelExportError() const
{
    return m_exportWriter.errorText();
}

bool Batch_Query_Report::createExcelSheet(const QString &sheetName, const QStringList &columnNames)
{
    return m_exportWriter.addSheet(sheetName, columnNames);
}

// The row goes to the sheet made last, which is the one named.
bool Batch_Query_Report::insertExcelRow(const QString &, const QStringList &columnNames,
                                        const QStringList &values)
{
    // A row whose number of values differs from the number of columns is refused before anything
    // is written.
    return values.size() == columnNames.size() && m_exportWriter.addRow(values);
}
