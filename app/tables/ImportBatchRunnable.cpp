#include "ImportBatchRunnable.h"

#include "OLEDBConnection.h"
#include "SqlFailureLog.h"
#include "TicketsBatchDAO.h"

namespace {

const QString workbookType = QStringLiteral("Microsoft Excel");

} // namespace

ImportBatchRunnable::ImportBatchRunnable(const QString &path, const QString &sheet)
    : m_path(path), m_sheet(sheet)
{}

ImportBatchRunnable::ImportBatchRunnable(const QString &path, const QString &sheet,
                                         const Import &import)
    : m_path(path), m_sheet(sheet), m_importing(true), m_import(import)
{}

ImportBatchRunnable::~ImportBatchRunnable() = default;

QStringList ImportBatchRunnable::columns() const
{
    return m_columns;
}

int ImportBatchRunnable::rowCount() const
{
    return m_rowCount;
}

QString ImportBatchRunnable::readError() const
{
    return m_readError;
}

bool ImportBatchRunnable::storeFailed() const
{
    return m_storeFailed;
}

QString ImportBatchRunnable::storeError() const
{
    return m_storeError;
}

void ImportBatchRunnable::work()
{
    m_total = m_importing && m_import.end >= 0 ? qMax(0, m_import.end - m_import.begin) : 0;
    m_progress.store(&m_counter, std::memory_order_release);
    RunnablePrototype::work();
    const bool readsSheet = !m_importing || (!m_import.sheetColumns.isEmpty() &&
                                             (m_import.end < 0 || m_import.end > m_import.begin));
    OLEDBConnection workbook;
    if (readsSheet && !openWorkbook(workbook)) {
        m_failed.store(true, std::memory_order_release);
        return;
    }
    if (m_importing)
        importRows(readsSheet ? &workbook : nullptr);
    else
        countRows(workbook);
    workbook.close();
    keepFinalProgress();
    m_failed.store(!m_readError.isEmpty() || m_storeFailed, std::memory_order_release);
}

bool ImportBatchRunnable::openWorkbook(OLEDBConnection &workbook)
{
    DatabaseConnectionParam param;
    param.databaseName = m_path;
    param.type = workbookType;
    workbook.setParameters(param);
    if (workbook.open().isEmpty())
        return true;
    m_readError = workbook.failureReason();
    return false;
}

// The rows end with the last that has a value in a column of the sheet's
// table: a stray cell beside the table, far below it, brings no rows.
void ImportBatchRunnable::countRows(OLEDBConnection &workbook)
{
    m_columns = workbook.columns(m_sheet);
    if (workbook.lastError().isEmpty() && !m_columns.isEmpty()) {
        int row = 0;
        workbook.streamColumns(m_sheet, m_columns, [&](const QStringList &values) {
            ++row;
            if (!isBlank(values))
                m_rowCount = row;
            return true;
        });
    }
    if (!workbook.lastError().isEmpty())
        m_readError = workbook.failureReason();
}

void ImportBatchRunnable::importRows(OLEDBConnection *workbook)
{
    TicketsBatchDAO dao;
    const bool stored = dao.importRows(
        m_import.templateId, m_import.columns, m_import.replace,
        [&](const TicketsBatchDAO::RowStore &store) { return readRows(workbook, store); });
    m_storeFailed = !stored && m_readError.isEmpty();
    if (m_storeFailed)
        m_storeError = lastFailure().text();
}

// The rows of the range, each arranged in the order of the table's columns.
bool ImportBatchRunnable::readRows(OLEDBConnection *workbook,
                                   const std::function<bool(const QStringList &)> &store)
{
    QStringList values;
    for (int i = 0; i < m_import.columns.size(); ++i)
        values << QStringLiteral("");
    const auto storeRow = [&](const QStringList &row) {
        for (int i = 0; i < values.size(); ++i)
            values[i] = row.value(m_import.sources.value(i, -1), QStringLiteral(""));
        if (!store(values))
            return false;
        m_counter.fetch_add(1, std::memory_order_release);
        return true;
    };
    if (!workbook) {
        for (int row = m_import.begin; row < m_import.end; ++row) {
            if (!storeRow({}))
                return false;
        }
        return true;
    }
    // Rows without a value in any matched column are held back (only their
    // number) and stored when a row with a value follows: at the end of the
    // sheet they are no rows.
    int index = -1;
    int blanks = 0;
    bool stored = true;
    const bool read =
        workbook->streamColumns(m_sheet, m_import.sheetColumns, [&](const QStringList &row) {
            ++index;
            if (index < m_import.begin)
                return true;
            if (m_import.end >= 0 && index >= m_import.end)
                return false;
            if (isBlank(row)) {
                ++blanks;
                return true;
            }
            for (; stored && blanks > 0; --blanks)
                stored = storeRow({});
            stored = stored && storeRow(row);
            return stored;
        });
    if (!read)
        m_readError = workbook->failureReason();
    return read && stored;
}

bool ImportBatchRunnable::isBlank(const QStringList &values)
{
    for (const QString &value : values) {
        if (!value.isEmpty())
            return false;
    }
    return true;
}
