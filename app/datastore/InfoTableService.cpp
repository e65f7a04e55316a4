/*
 * Forwards each page operation to the owned InfoSummaryDAO. It adds a name check before the
 * creating and renaming calls, and looks up the data-table name for copy and delete. Summaries
 * queued with appendPendingSummary stay in m_pendingSummaries. updateTableSorts and
 * insertPendingSummaries both hand the whole list to the DAO, so calling either one twice sends
 * the same rows again. The reads pass through unchanged, taking either an information name or a
 * data-table name directly.
 */
#include "InfoTableService.h"

#include "DataStoreHelpers.h"

QStringList InfoTableService::infoTableNames()
{
    return m_dao.infoTableNames();
}

InfoSummary InfoTableService::infoTableSummary(const QString &infoName)
{
    return m_dao.infoTableSummary(infoName);
}

namespace {

// Table and column names are checked here and nowhere else before they are
// stored: a name against the rule would be quoted safely, but every page that
// later builds SQL from it would break.
bool isValidName(const QString &name)
{
    // validatedName returns an empty text for a refused name; any other result counts as valid.
    return !validatedName(name).isEmpty();
}

} // namespace

bool InfoTableService::createInfoTable(const InfoSummary &summary)
{
    // && stops early, so the DAO is never called for a bad name.
    return isValidName(summary.infoName()) && m_dao.createInfoTable(summary);
}

bool InfoTableService::importInfoTable(const InfoSummary &summary, const QStringList &columns,
                                       const QList<QStringList> &values, int rowCount)
{
    return isValidName(summary.infoName()) &&
           m_dao.importInfoTable(summary, columns, values, rowCount);
}

bool InfoTableService::renameInfoTable(const QString &oldName, const QString &newName)
{
    return isValidName(newName) && m_dao.renameInfoTable(oldName, newName);
}

// Only the new name is checked. The source's data table is looked up first, and position is passed
// on as given.
bool InfoTableService::copyInfoTable(const QString &source, const QString &newName,
                                     const int &position)
{
    // An unknown source resolves to "Info_" alone, which the DAO then refuses.
    return isValidName(newName) &&
           m_dao.copyInfoTable(source, dataTableOf(source), newName, position);
}

bool InfoTableService::deleteInfoTable(const QString &infoName)
{
    // No name check here: the table being deleted already exists under its stored name.
    return m_dao.deleteInfoTable(infoName, dataTableOf(infoName));
}

bool InfoTableService::swapTableSort(int from, int to, int spare)
{
    return m_dao.swapTableSort(from, to, spare);
}

void InfoTableService::appendPendingSummary(const InfoSummary &summary)
{
    // No duplicate check: a summary appended twice is queued twice.
    m_pendingSummaries.append(summary);
}

bool InfoTableService::updateTableSorts()
{
    // The list is read but not emptied, so a later insertPendingSummaries sees the same entries.
    return m_dao.updateTableSorts(m_pendingSummaries);
}

bool InfoTableService::insertPendingSummaries()
{
    return m_dao.insertSummaries(m_pendingSummaries);
}

bool InfoTableService::setProtected(const QString &infoName, bool value, const QString &column)
{
    // The column is passed on without validation, since nothing new is named.
    return m_dao.setProtected(infoName, value, column);
}

bool InfoTableService::isProtected(const QString &infoName)
{
    return m_dao.isProtected(infoName);
}

bool InfoTableService::addColumn(const QString &infoName, const QString &column)
{
    // Only the new column name is checked. Deletes and existence checks pass the name unchecked.
    return isValidName(column) && m_dao.addColumn(infoName, column);
}

bool InfoTableService::columnExists(const QString &infoName, const QString &column)
{
    return m_dao.columnExists(infoName, column);
}

bool InfoTableService::renameColumn(const QString &infoName, const QString &oldName,
                                    const QString &newName)
{
    // oldName is not checked, because it refers to a column that already exists.
    return isValidName(newName) && m_dao.renameColumn(infoName, oldName, newName);
}

bool InfoTableService::deleteColumn(const QString &infoName, const QString &column)
{
    return m_dao.deleteColumn(infoName, column);
}

QStringList InfoTableService::columnNames(const QString &infoName)
{
    return m_dao.columnNames(infoName);
}

QStringList InfoTableService::columnValues(const QString &infoName, const QString &column)
{
    return m_dao.columnValues(infoName, column);
}

QStringList InfoTableService::rowValues(const QString &infoName, const QStringList &columns,
                                        const int &row)
{
    return m_dao.rowValues(infoName, columns, row);
}

QStringList InfoTableService::columnValuesOfTable(const QString &table, const QString &column)
{
    // These *OfTable reads take a data-table name directly instead of resolving an information
    // name.
    return m_dao.columnValuesOfTable(table, column);
}

QStringList InfoTableService::rowValuesOfTable(const QString &table, const QStringList &columns,
                                               int row)
{
    return m_dao.rowValuesOfTable(table, columns, row);
}

QList<QStringList> InfoTableService::rowsValuesOfTable(const QString &table,
                                                       const QStringList &columns, int firstRow,
                                                       int count, bool *ok)
{
    return m_dao.rowsValuesOfTable(table, columns, firstRow, count, ok);
}

int InfoTableService::rowCountOfTable(const QString &table)
{
    // Counts the rows of the named table, where rowCount below resolves an information name.
    return m_dao.rowCountOfTable(table);
}

int InfoTableService::rowCount(const QString &infoName)
{
    return m_dao.rowCount(infoName);
}

// "Info_" alone when the table has no own row; the DAO then refuses it.
QString InfoTableService::dataTableOf(const QString &infoName)
{
    // The id comes from the DAO's lookup by name.
    return tableNameOf(0, m_dao.dataTableId(infoName));
}
