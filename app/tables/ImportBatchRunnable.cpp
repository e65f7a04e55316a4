#include "ImportBatchRunnable.h"

#include "ConnectionFactory.h"
#include "OLEDBConnection.h"
#include "SqlFailureLog.h"
#include "TicketsBatchDAO.h"
#include "WorkbookFailure.h"

#include <QThread>

namespace {

const QString workbookType = QStringLiteral("Microsoft Excel");

} // namespace

ImportBatchRunnable::ImportBatchRunnable(const QString &path)
    : m_mode(Open), m_path(path), m_home(QThread::currentThread())
{}

// The workbook's reader reports through a signal that reaches the connection
// at once only on the thread the connection lives in: the workbook belongs to
// no thread until the task takes it.
ImportBatchRunnable::ImportBatchRunnable(DatabaseConnection *workbook, const QString &sheet)
    : m_mode(Count), m_sheet(sheet), m_workbook(workbook), m_home(QThread::currentThread())
{
    if (!m_workbook)
        return;
    m_workbook->moveToThread(nullptr);
    m_lent = true;
}

ImportBatchRunnable::ImportBatchRunnable(DatabaseConnection *workbook, const QString &sheet,
                                         const Import &import)
    : ImportBatchRunnable(workbook, sheet)
{
    m_mode = Store;
    m_import = import;
}

// A task that never ran still gives the workbook back (unless its owner has
// closed it meanwhile); one opened and not taken goes with the task.
ImportBatchRunnable::~ImportBatchRunnable()
{
    if (m_lent && m_workbook)
        m_workbook->moveToThread(QThread::currentThread());
    if (m_ownsWorkbook && m_workbook) {
        m_workbook->close();
        delete m_workbook.data();
    }
}

DatabaseConnection *ImportBatchRunnable::takeWorkbook()
{
    if (!m_ownsWorkbook)
        return nullptr;
    m_ownsWorkbook = false;
    return m_workbook.data();
}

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

QString ImportBatchRunnable::refusal() const
{
    return m_refusal;
}

bool ImportBatchRunnable::storeFailed() const
{
    return m_storeFailed || !connectionError().isEmpty();
}

QString ImportBatchRunnable::storeError() const
{
    return m_storeError.isEmpty() ? connectionError() : m_storeError;
}

bool ImportBatchRunnable::usesMainDatabase() const
{
    return m_mode == Store;
}

void ImportBatchRunnable::work()
{
    m_total = m_mode == Store && m_import.end >= 0 ? qMax(0, m_import.end - m_import.begin) : 0;
    m_progress.store(&m_counter, std::memory_order_release);
    RunnablePrototype::work();
    if (m_lent)
        m_workbook->moveToThread(QThread::currentThread());
    auto *workbook = qobject_cast<OLEDBConnection *>(m_workbook);
    if (m_mode == Open) {
        openWorkbook();
    } else if (m_mode == Count) {
        if (workbook)
            countRows(*workbook);
    } else {
        const bool readsSheet =
            !m_import.sheetColumns.isEmpty() && (m_import.end < 0 || m_import.end > m_import.begin);
        importRows(readsSheet ? workbook : nullptr);
    }
    if (m_workbook)
        m_workbook->moveToThread(m_home);
    m_lent = false;
    keepFinalProgress();
    m_failed.store(!m_readError.isEmpty() || !m_refusal.isEmpty() || m_storeFailed,
                   std::memory_order_release);
}

// The workbook and its shared texts are read here, once.
void ImportBatchRunnable::openWorkbook()
{
    auto *workbook = static_cast<OLEDBConnection *>(createDatabaseConnection(workbookType));
    DatabaseConnectionParam param;
    param.databaseName = m_path;
    param.type = workbookType;
    workbook->setParameters(param);
    const QString error = workbook->open();
    if (error.isEmpty()) {
        m_workbook = workbook;
        m_ownsWorkbook = true;
        return;
    }
    m_readError = WorkbookFailure::readerReason(*workbook);
    if (m_readError.isEmpty())
        m_refusal = error;
    workbook->close();
    delete workbook;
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
    noteReadFailure(workbook);
}

void ImportBatchRunnable::noteReadFailure(const OLEDBConnection &workbook)
{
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
