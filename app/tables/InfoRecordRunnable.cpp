#include "InfoRecordRunnable.h"

#include "DataStoreHelpers.h"
#include "ErrorMessage.h"
#include "InfoTabPage.h"
#include "InfoTabWidget.h"
#include "OLEDBConnection.h"
#include "WorkbookFailure.h"

#include <QSet>
#include <QTableView>

InfoRecordRunnable::InfoRecordRunnable(const int &mode, const QString &path,
                                       InfoTabWidget *tabWidget)
    : m_mode(mode), m_tabWidget(tabWidget), m_path(path)
{
    if (mode != 1)
        return;
    for (int index = 0; index < tabWidget->count(); ++index) {
        InfoTabPage *page = tabWidget->pageAt(index);
        m_tables << ExcelSheetCopy::of(tabWidget->tabText(index),
                                       page ? page->tableView()->model() : nullptr);
    }
}

InfoRecordRunnable::~InfoRecordRunnable() = default;

int InfoRecordRunnable::errorCode() const
{
    return m_errorCode;
}

QString InfoRecordRunnable::errorText() const
{
    return m_errorText.isEmpty() ? connectionError() : m_errorText;
}

InfoImportResult InfoRecordRunnable::importResult() const
{
    return {m_sheetNames, m_sheets, m_columns};
}

void InfoRecordRunnable::work()
{
    if (m_mode == 0)
        importWorkbook();
    else if (m_mode == 1)
        exportTables();
    else
        RunnablePrototype::work();
}

void InfoRecordRunnable::exportTables()
{
    m_total = m_tables.size();
    m_progress.store(&m_counter, std::memory_order_release);
    RunnablePrototype::work();
    bool written = m_tabWidget->openExcelExport(m_path) && writeSheets();
    written = m_tabWidget->closeExcelExport() && written;
    if (!written) {
        m_errorCode = ErrorMessage::ExportOpenFailed;
        m_errorText = m_tabWidget->excelExportError();
    }
}

// A table with only its id column has no sheet.
bool InfoRecordRunnable::writeSheets()
{
    for (int index = 0; index < m_tables.size(); ++index) {
        m_counter.store(index + 1, std::memory_order_release);
        const ExcelSheetCopy &table = m_tables.at(index);
        if (table.columnNames.isEmpty())
            continue;
        if (!m_tabWidget->createExcelSheet(table.sheetName, table.columnNames))
            return false;
        for (const QStringList &values : table.rows) {
            if (!m_tabWidget->insertExcelRow(table.sheetName, table.columnNames, values))
                return false;
        }
    }
    return true;
}

// The total is known once the workbook is open, so the task is marked
// started only then (the wait dialog reads the total when it sees the start).
// A file the reader could not read is a workbook that cannot be read, told
// with the reader's reason; one refused before it was read did not open.
void InfoRecordRunnable::importWorkbook()
{
    if (!m_tabWidget->openExcelImport(m_path, false)) {
        const OLEDBConnection *connection = m_tabWidget->excelImportConnection();
        m_errorText = connection ? WorkbookFailure::readerReason(*connection) : QString();
        m_errorCode =
            m_errorText.isEmpty() ? ErrorMessage::ImportOpenFailed : ErrorMessage::ImportReadFailed;
        m_tabWidget->closeExcelImport();
        RunnablePrototype::work();
        return;
    }
    m_sheetNames = m_tabWidget->excelImportConnection()->tables();
    m_total = m_sheetNames.size();
    m_progress.store(&m_counter, std::memory_order_release);
    RunnablePrototype::work();
    noteReadFailure();
    if (m_sheetNames.isEmpty() && m_errorCode == ErrorMessage::NoError)
        m_errorCode = ErrorMessage::ImportOpenFailed;
    for (int index = 0; index < m_sheetNames.size(); ++index) {
        m_counter.store(index + 1, std::memory_order_release);
        readSheet(m_sheetNames.at(index));
        if (m_errorCode == ErrorMessage::ImportReadFailed)
            break;
    }
    m_tabWidget->closeExcelImport();
}

// A read that failed makes the whole import fail with the reader's reason:
// a damaged sheet is never taken for an empty one.
bool InfoRecordRunnable::noteReadFailure()
{
    const OLEDBConnection *connection = m_tabWidget->excelImportConnection();
    if (connection->lastError().isEmpty())
        return false;
    m_errorCode = ErrorMessage::ImportReadFailed;
    m_errorText = connection->failureReason();
    return true;
}

// Column names must pass the name rule (else code 11) and stay apart from
// each other as the database compares them (without case, "ID" taken as
// "ID_"; else code 14); a sheet wider than a table can be is refused with
// code 13 before its values are read. Every column of a sheet is read in one
// pass over it.
void InfoRecordRunnable::readSheet(const QString &name)
{
    if (name.contains(QLatin1String("xlnm#_FilterDatabas")) || !name.endsWith(QLatin1Char('$')))
        return;
    const QString infoName = name.chopped(1);
    if (validatedName(infoName).isEmpty()) {
        m_errorCode = ErrorMessage::ImportInvalidName;
        return;
    }
    OLEDBConnection *connection = m_tabWidget->excelImportConnection();
    const QStringList columns = connection->columns(name);
    if (noteReadFailure())
        return;
    if (columns.size() > maxImportedColumns) {
        m_errorCode = ErrorMessage::ImportTooManyColumns;
        m_errorText = infoName;
        return;
    }
    // The columns before the first refused one are read (and kept), the
    // rest not.
    QSet<QString> kept;
    int accepted = 0;
    for (; accepted < columns.size(); ++accepted) {
        const QString column = columns.at(accepted);
        const QString key = ReportSpace::importedColumnName(column).toCaseFolded();
        if (validatedName(column).isEmpty()) {
            m_errorCode = ErrorMessage::ImportInvalidName;
            break;
        }
        if (kept.contains(key)) {
            m_errorCode = ErrorMessage::ImportRepeatedName;
            m_errorText = column;
            break;
        }
        kept.insert(key);
    }
    const QStringList read = columns.mid(0, accepted);
    QList<QStringList> values =
        read.isEmpty() ? QList<QStringList>() : connection->readColumns(name, read);
    if (noteReadFailure())
        return;
    const int rows = read.isEmpty() ? connection->rowCount(name) : withoutTrailingBlanks(values);
    if (noteReadFailure())
        return;
    m_sheets << InfoImportSheet{infoName, columns, rows};
    for (int i = 0; i < read.size(); ++i)
        m_columns << InfoImportColumn{name, read.at(i), values.value(i)};
}

// Rows at the end without a value in any column (a stray cell beside the
// table far below it) are no rows: they are cut off. The number of rows left.
int InfoRecordRunnable::withoutTrailingBlanks(QList<QStringList> &values)
{
    int rows = values.value(0).size();
    const auto blank = [&values](int row) {
        for (const QStringList &column : qAsConst(values)) {
            if (!column.value(row).isEmpty())
                return false;
        }
        return true;
    };
    while (rows > 0 && blank(rows - 1))
        --rows;
    for (QStringList &column : values)
        column = column.mid(0, rows);
    return rows;
}
