/*
 * Implements InfoSummaryDAO over the main database. Each information table has metadata rows in
 * InfoSummary, one row for the table itself and one per column, plus a data table named
 * "Info_<id>" after that own row's id. Reads go through the small helpers selectTexts and hasRow.
 * Names that reach data tables are checked against dataTableOf and knownColumns before any SQL is
 * built from them. Every write runs inside runInTransaction: a false from the lambda ends the
 * operation with false. Import from the old database runs in two steps, which share
 * m_importedNames and m_importedTables.
 */
#include "InfoSummaryDAO.h"

#include "DataStoreHelpers.h"
#include "InfoTableHelper.h"
#include "MainDatabase.h"
#include "OldInfoTableImporter.h"
#include "SqlFailureLog.h"
#include "SqlTransaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

namespace {

// Nine placeholders, bound in this column order by bindSummary. id is left out so that
// AUTOINCREMENT assigns it, and callers read it back with lastInsertId to name the data table.
const char *const insertSql =
    "INSERT INTO InfoSummary ( infoName,columnName,isShow,isReiterated,columnWidth,columnSort,"
    "isProtected,tableSort,isClassify ) VALUES(?,?,?,?,?,?,?,?,?);";

QSqlDatabase mainDb()
{
    return mainDatabase();
}

// Binds positionally in insertSql's column order, so adding a column means changing both together.
// Reused prepared queries (insertSummaries, copySummaryRows) are rebound through this for each
// row.
void bindSummary(QSqlQuery &query, const InfoSummary &row)
{
    query.addBindValue(row.infoName());
    query.addBindValue(row.columnName());
    query.addBindValue(row.isShow());
    query.addBindValue(row.isReiterated());
    query.addBindValue(row.columnWidth());
    query.addBindValue(row.columnSort());
    query.addBindValue(row.isProtected());
    query.addBindValue(row.tableSort());
    query.addBindValue(row.isClassify());
}

// The first value of every row read, as text; none when the read failed.
QStringList selectTexts(const QString &sql, const QVariantList &values, bool *ok = nullptr)
{
    // readRows only runs when execStatement succeeded. A failure in either step discards any texts
    // already collected, so callers never get a partial list; without ok, a failure looks the same
    // as no rows.
    QStringList texts;
    QSqlQuery query(mainDb());
    const bool read = execStatement(query, sql, values) &&
                      readRows(query, [&](const QSqlQuery &q) { texts << q.value(0).toString(); });
    if (ok)
        *ok = read;
    return read ? texts : QStringList();
}

// True only when the statement ran and returned at least one row. A failed statement counts as "no
// row".
bool hasRow(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(mainDb());
    return execStatement(query, sql, values) && query.next();
}

// Returns false for an empty names list. For example, known {a,b} with names {a} gives true, while
// names {} gives false, so rowValues with no columns returns nothing.
bool containsAll(const QStringList &known, const QStringList &names)
{
    for (const QString &name : names) {
        if (!known.contains(name))
            return false;
    }
    return !names.isEmpty();
}

} // namespace

InfoSummaryDAO::InfoSummaryDAO() : DAOProtocol(nullptr) {}

// Clears the notes from any earlier run before the importer fills them. importDataTables relies on
// them, so it must come after this call.
bool InfoSummaryDAO::importFromOldDatabase()
{
    m_importedNames.clear();
    m_importedTables.clear();
    return OldInfoTableImporter(this, database(QStringLiteral("SWDB_TMP.ac1")))
        .importSummary(m_importedNames, m_importedTables);
}

// The notes are cleared whatever the copy returned. A second call therefore hands the importer
// empty lists.
bool InfoSummaryDAO::importDataTables()
{
    const bool copied = OldInfoTableImporter(this, database(QStringLiteral("SWDB_TMP.ac1")))
                            .importDataTables(m_importedNames, m_importedTables);
    m_importedNames.clear();
    m_importedTables.clear();
    return copied;
}

bool InfoSummaryDAO::createTable(const QString &databaseName)
{
    return execStatement(database(databaseName), InfoSummary::createTableStatement());
}

// Only the tables' own rows (columnName 'id') are selected, so there is one name per table, in
// tableSort (tab) order.
QStringList InfoSummaryDAO::infoTableNames()
{
    beforeInfoTableAccess();
    return selectTexts(QStringLiteral("SELECT infoname from InfoSummary WHERE columnName = 'id' "
                                      "ORDER BY tableSort;"),
                       {});
}

// Only infoName and tableSort are filled in; every other field keeps its InfoSummary default. An
// unknown name gives an empty infoName and tableSort -1. If several own rows match, the last one
// read wins.
InfoSummary InfoSummaryDAO::infoTableSummary(const QString &infoName)
{
    beforeInfoTableAccess();
    InfoSummary summary;
    QSqlQuery query(mainDb());
    if (!execStatement(
            query,
            QStringLiteral("SELECT infoname,tableSort FROM InfoSummary WHERE infoname = ? "
                           "AND columnName = 'id';"),
            {infoName}))
        return summary;
    while (query.next()) {
        summary.setInfoName(query.value(0).toString());
        summary.setTableSort(query.value(1).toInt());
    }
    return summary;
}

QString InfoSummaryDAO::dataTableId(const QString &infoName, bool *ok)
{
    const QStringList ids = selectTexts(
        QStringLiteral("SELECT id from InfoSummary WHERE infoName = ? AND columnName = 'id' ;"),
        {infoName}, ok);
    // If several own rows share the name, the last id returned is used. No row gives an empty
    // QString, which dataTableOf and the uniqueness checks treat as "no table".
    return ids.isEmpty() ? QString() : ids.last();
}

// Rows come back in id order, which is the data table's column order.
QStringList InfoSummaryDAO::columnNames(const QString &infoName, bool *ok)
{
    // Every row of the table is selected, including its own row whose columnName is "id", so "id"
    // also appears in this list.
    beforeInfoTableAccess();
    return selectTexts(
        QStringLiteral("SELECT columnName FROM InfoSummary WHERE infoname = ? ORDER BY id"),
        {infoName}, ok);
}

bool InfoSummaryDAO::columnExists(const QString &infoName, const QString &column)
{
    beforeInfoTableAccess();
    // Also true for column "id", because the table's own row carries that columnName.
    return hasRow(
        QStringLiteral("SELECT  * FROM InfoSummary WHERE infoname = ? AND columnName = ?"),
        {infoName, column});
}

bool InfoSummaryDAO::isProtected(const QString &infoName)
{
    beforeInfoTableAccess();
    // True unless at least one row of the table has isProtected = 0. An unknown name has no rows
    // and counts as protected, and so does a failed query.
    return !hasRow(QStringLiteral("SELECT  * FROM InfoSummary WHERE infoname = ? GROUP BY "
                                  "isProtected HAVING isProtected = 0"),
                   {infoName});
}

QStringList InfoSummaryDAO::columnValues(const QString &infoName, const QString &column)
{
    beforeInfoTableAccess();
    // The column must be one that InfoSummary lists for this table before its name reaches
    // selectColumnValues; otherwise no SQL runs on the data table.
    const QString table = dataTableOf(infoName);
    if (table.isEmpty() || !columnNames(infoName).contains(column))
        return QStringList();
    return selectColumnValues(table, column);
}

QStringList InfoSummaryDAO::rowValues(const QString &infoName, const QStringList &columns, int row)
{
    beforeInfoTableAccess();
    const QString table = dataTableOf(infoName);
    // A single unlisted column among those requested rejects the whole request with an empty list.
    if (table.isEmpty() || !containsAll(columnNames(infoName), columns))
        return QStringList();
    return selectRowValues(table, columns, row);
}

int InfoSummaryDAO::rowCount(const QString &infoName)
{
    beforeInfoTableAccess();
    const QString table = dataTableOf(infoName);
    // Gives 0 both for an empty data table and for a name without a table.
    return table.isEmpty() ? 0 : countRows(table);
}

QStringList InfoSummaryDAO::columnValuesOfTable(const QString &table, const QString &column)
{
    beforeInfoTableAccess();
    // knownColumns is empty for any name not of a recognised data-table form, so such a table is
    // never queried.
    if (!knownColumns(table).contains(column))
        return QStringList();
    return selectColumnValues(table, column);
}

QStringList InfoSummaryDAO::rowValuesOfTable(const QString &table, const QStringList &columns,
                                             int row)
{
    // value(0) is an empty list when the row does not exist; the padding then makes one "" per
    // column. For example, columns {a,b} with no row give {"",""}.
    QStringList values = rowsValuesOfTable(table, columns, row, 1).value(0);
    while (values.size() < columns.size())
        values << QString();
    return values;
}

QList<QStringList> InfoSummaryDAO::rowsValuesOfTable(const QString &table,
                                                     const QStringList &columns, int firstRow,
                                                     int count, bool *ok)
{
    beforeInfoTableAccess();
    bool read = true;
    const QStringList known = knownColumns(table, &read);
    // Every data table has its key column: none at all is a table that is not
    // there, which is no table of fewer rows.
    if (read && known.isEmpty()) {
        noteFailedStatement("read", table,
                            QSqlError(QString(), QStringLiteral("no such table: %1").arg(table),
                                      QSqlError::StatementError));
        read = false;
    }
    if (ok)
        *ok = read;
    if (!read)
        return QList<QStringList>();
    // Only distinct known columns are read. Each requested column is then mapped back by indexOf.
    // For example, columns {b,x,b} with known {a,b} read only b and give {v,"",v} per row, because
    // value(-1) yields an empty string for x.
    QStringList present;
    for (const QString &column : columns) {
        if (known.contains(column) && !present.contains(column))
            present << column;
    }
    // When none of the requested columns exist, no rows come back while *ok stays true. Otherwise
    // selectRowsValues may overwrite *ok.
    const QList<QStringList> cells = present.isEmpty()
                                         ? QList<QStringList>()
                                         : selectRowsValues(table, present, firstRow, count, ok);
    QList<QStringList> rows;
    for (const QStringList &readRow : cells) {
        QStringList values;
        for (const QString &column : columns)
            values << readRow.value(present.indexOf(column));
        rows << values;
    }
    return rows;
}

int InfoSummaryDAO::rowCountOfTable(const QString &table)
{
    beforeInfoTableAccess();
    // The name must have a data-table form and appear among the database's tables; otherwise the
    // count is 0 without running SQL.
    if (!isDataTableName(table) || !mainDb().tables().contains(table))
        return 0;
    return countRows(table);
}

// The id comes from the insert itself; a name that already has a table is
// refused, so that two tables never share one name.
bool InfoSummaryDAO::createInfoTable(const InfoSummary &summary)
{
    beforeInfoTableAccess();
    return runInTransaction(mainDb(), [&] {
        bool read = false;
        // A read failure also refuses, so an unknown state is never treated as "name free".
        if (!dataTableId(summary.infoName(), &read).isEmpty() || !read)
            return false;
        QSqlQuery query(mainDb());
        if (!prepareStatement(query, QString::fromLatin1(insertSql)))
            return false;
        bindSummary(query, summary);
        if (!execPrepared(query))
            return false;
        // The data table's name comes from the id just inserted, so it is unique even when names
        // repeat over time.
        const QString table = tableNameOf(0, query.lastInsertId().toString());
        return execStatement(mainDb(), createEmptyDataTableStatement(table));
    });
}

bool InfoSummaryDAO::importInfoTable(const InfoSummary &summary, const QStringList &columns,
                                     const QList<QStringList> &values, int rowCount)
{
    beforeInfoTableAccess();
    return runInTransaction(mainDb(), [&] {
        bool read = false;
        if (!dataTableId(summary.infoName(), &read).isEmpty() || !read)
            return false;
        QSqlQuery query(mainDb());
        if (!query.prepare(QString::fromLatin1(insertSql)))
            return false;
        bindSummary(query, summary);
        if (!query.exec())
            return false;
        const QString table = tableNameOf(0, query.lastInsertId().toString());
        // Each column row carries only infoName and columnName; its other fields keep
        // InfoSummary's defaults (isProtected true, width -1 and so on).
        for (const QString &column : columns) {
            InfoSummary row;
            row.setInfoName(summary.infoName());
            row.setColumnName(column);
            QSqlQuery columnQuery(mainDb());
            if (!columnQuery.prepare(QString::fromLatin1(insertSql)))
                return false;
            bindSummary(columnQuery, row);
            if (!columnQuery.exec())
                return false;
        }
        // The data table and its rows come last, after all metadata rows are inserted, inside the
        // same transaction.
        return createFilledInfoTable(table, columns, values, rowCount);
    });
}

bool InfoSummaryDAO::renameInfoTable(const QString &oldName, const QString &newName)
{
    beforeInfoTableAccess();
    return runInTransaction(mainDb(), [&] {
        // Every row with the old name changes, so the own row and the column rows move together.
        // The data table keeps its name because that name depends on the id, not on infoName.
        return execStatement(
            mainDb(), QStringLiteral("UPDATE InfoSummary SET infoName = ? WHERE infoName = ?;"),
            {newName, oldName});
    });
}

bool InfoSummaryDAO::deleteInfoTable(const QString &infoName, const QString &dataTable)
{
    beforeInfoTableAccess();
    // The name's form is checked before the transaction starts, because it is spliced into DROP
    // TABLE. A name in the wrong form refuses the whole delete.
    if (!isDataTableName(dataTable))
        return false;
    return runInTransaction(mainDb(), [&] {
        // The && chain stops at the first failing step, so a failed metadata delete never reaches
        // the DROP.
        return execStatement(mainDb(),
                             QStringLiteral("DELETE FROM InfoSummary WHERE infoName = ? "),
                             {infoName}) &&
               execStatement(mainDb(), QStringLiteral("DELETE FROM InfoSort WHERE infoName = ? "),
                             {infoName}) &&
               execStatement(mainDb(), QStringLiteral("DROP TABLE ") + quotedName(dataTable));
    });
}

// Table b moves to the spare position c, a to b, then c to a.
bool InfoSummaryDAO::swapTableSort(int a, int b, int c)
{
    beforeInfoTableAccess();
    // Example with a=1, b=2, c=99: the table at 2 moves to 99, the one at 1 moves to 2, then 99
    // moves to 1. If any table already sat at c, it would end at a as well. Only own rows
    // (columnName 'id') move.
    const QString sql = QStringLiteral(
        "UPDATE InfoSummary SET tableSort = ? WHERE tableSort = ? and columnName = 'id';");
    return runInTransaction(mainDb(), [&] {
        return execStatement(mainDb(), sql, {c, b}) && execStatement(mainDb(), sql, {b, a}) &&
               execStatement(mainDb(), sql, {a, c});
    });
}

bool InfoSummaryDAO::updateTableSorts(const QList<InfoSummary> &summaries)
{
    beforeInfoTableAccess();
    // The values are gathered into parallel lists for one batch execution; each tableSort pairs
    // with the infoName at the same index.
    QVariantList sorts;
    QVariantList names;
    for (const InfoSummary &row : summaries) {
        sorts << row.tableSort();
        names << row.infoName();
    }
    return runInTransaction(mainDb(), [&] {
        // An empty list commits an empty transaction and returns true.
        if (summaries.isEmpty())
            return true;
        QSqlQuery query(mainDb());
        if (!prepareStatement(
                query, QStringLiteral("UPDATE InfoSummary SET tableSort = ? WHERE infoName = "
                                      "? AND columnName = 'id' ;")))
            return false;
        query.addBindValue(sorts);
        query.addBindValue(names);
        return execPreparedBatch(query);
    });
}

bool InfoSummaryDAO::insertSummaries(const QList<InfoSummary> &summaries)
{
    beforeInfoTableAccess();
    return runInTransaction(mainDb(), [&] {
        QSqlQuery query(mainDb());
        if (!prepareStatement(query, QString::fromLatin1(insertSql)))
            return false;
        // Rows are stored exactly as given, own row or column row alike. The first failure stops
        // the loop, and an empty list gives true.
        for (const InfoSummary &row : summaries) {
            bindSummary(query, row);
            if (!execPrepared(query))
                return false;
        }
        return true;
    });
}

// A null column name (not an empty one) sets every row of the table.
bool InfoSummaryDAO::setProtected(const QString &infoName, bool value, const QString &column)
{
    beforeInfoTableAccess();
    return runInTransaction(mainDb(), [&] {
        // For example, QString() unlocks or locks the whole table, while "" matches only a column
        // literally named "".
        if (column.isNull())
            return execStatement(
                mainDb(),
                QStringLiteral("UPDATE InfoSummary SET isProtected = ? WHERE infoname = ? "),
                {value, infoName});
        return execStatement(mainDb(),
                             QStringLiteral("UPDATE InfoSummary SET isProtected = ? WHERE infoname "
                                            "= ? AND columnName = ?"),
                             {value, infoName, column});
    });
}

bool InfoSummaryDAO::addColumn(const QString &infoName, const QString &column)
{
    beforeInfoTableAccess();
    const QString table = dataTableOf(infoName);
    if (table.isEmpty())
        return false;
    InfoSummary row;
    row.setInfoName(infoName);
    row.setColumnName(column);
    return runInTransaction(mainDb(), [&] {
        QSqlQuery query(mainDb());
        if (!prepareStatement(query, QString::fromLatin1(insertSql)))
            return false;
        bindSummary(query, row);
        // The metadata row is written first and the data table column is added second; a failure
        // in either returns false inside the transaction.
        return execPrepared(query) && addInfoColumn(table, column);
    });
}

bool InfoSummaryDAO::renameColumn(const QString &infoName, const QString &oldName,
                                  const QString &newName)
{
    beforeInfoTableAccess();
    const QString table = dataTableOf(infoName);
    if (table.isEmpty())
        return false;
    return runInTransaction(mainDb(), [&] {
        if (!execStatement(
                mainDb(),
                QStringLiteral("UPDATE InfoSummary SET columnName = ? WHERE infoname = ? "
                               "AND columnName = ?"),
                {newName, infoName, oldName}))
            return false;
        // The list is re-read inside the same transaction, so it already holds newName.
        // renameInfoColumn gets the full new column list, and an empty list refuses.
        bool read = false;
        const QStringList columns = columnNames(infoName, &read);
        return read && !columns.isEmpty() && renameInfoColumn(table, columns, oldName, newName);
    });
}

bool InfoSummaryDAO::deleteColumn(const QString &infoName, const QString &column)
{
    beforeInfoTableAccess();
    const QString table = dataTableOf(infoName);
    if (table.isEmpty())
        return false;
    return runInTransaction(mainDb(), [&] {
        if (!execStatement(
                mainDb(),
                QStringLiteral("DELETE FROM InfoSummary WHERE infoName = ? AND columnName = ?"),
                {infoName, column}))
            return false;
        // The re-read list no longer holds the deleted column; keepInfoColumns receives the
        // columns to keep. An empty list refuses.
        bool read = false;
        const QStringList columns = columnNames(infoName, &read);
        return read && !columns.isEmpty() && keepInfoColumns(table, columns);
    });
}

// The copy's data table is named after the id of its own inserted row; a
// target name that already has a table is refused.
bool InfoSummaryDAO::copyInfoTable(const QString &source, const QString &sourceData,
                                   const QString &target, const int &position)
{
    beforeInfoTableAccess();
    if (!isDataTableName(sourceData))
        return false;
    return runInTransaction(mainDb(), [&] {
        QString targetId;
        bool read = false;
        // Order matters: the target name must be free, then the summary rows are copied (which
        // yields the copy's own id), then the InfoSort rows.
        if (!dataTableId(target, &read).isEmpty() || !read ||
            !copySummaryRows(source, target, position, &targetId) || !copySortRows(source, target))
            return false;
        // The columns are read by source name and used for the copy into "Info_<targetId>". No own
        // row in the source leaves targetId empty and refuses.
        const QStringList columns = columnNames(source, &read);
        return read && !targetId.isEmpty() && !columns.isEmpty() &&
               copyInfoTableData(sourceData, tableNameOf(0, targetId), columns);
    });
}

// "Info_<id>" of the table's own row; empty when the table has none.
QString InfoSummaryDAO::dataTableOf(const QString &infoName)
{
    const QString id = dataTableId(infoName);
    return id.isEmpty() ? QString() : tableNameOf(0, id);
}

// The columns a data table may be read by: for "Info_<n>" those InfoSummary
// lists for the table whose own row has id n, for batch and print-record
// tables those the table has. Empty for any other or missing table; *ok,
// when given, is false when they could not be read.
QStringList InfoSummaryDAO::knownColumns(const QString &table, bool *ok)
{
    bool read = true;
    QStringList columns;
    const QString infoPrefix = QStringLiteral("Info_");
    // For example, "Info_7" looks up the own row with id 7, then reads that table's listed
    // columns. A non-numeric suffix converts to 0.
    if (isDataTableName(table) && table.startsWith(infoPrefix)) {
        const QStringList names = selectTexts(
            QStringLiteral("SELECT infoName FROM InfoSummary WHERE id = ? AND columnName = 'id'"),
            {table.mid(infoPrefix.size()).toLongLong()}, &read);
        if (read && !names.isEmpty())
            columns = columnNames(names.first(), &read);
    } else if (isDataTableName(table)) {
        columns = selectTexts(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"),
                              {table}, &read);
    }
    if (ok)
        *ok = read;
    return columns;
}

bool InfoSummaryDAO::copySummaryRows(const QString &source, const QString &target, int position,
                                     QString *targetId)
{
    QSqlQuery read(mainDb());
    if (!execStatement(
            read,
            QStringLiteral("SELECT infoName,columnName,isShow,isReiterated,columnWidth,"
                           "columnSort,isProtected,tableSort,isClassify FROM InfoSummary "
                           "WHERE infoName = ? ORDER BY id"),
            {source}))
        return false;
    QSqlQuery insert(mainDb());
    if (!prepareStatement(insert, QString::fromLatin1(insertSql)))
        return false;
    // Rows are copied in id order with infoName replaced by target. Only the own row's tableSort
    // becomes position; column rows keep theirs.
    while (read.next()) {
        InfoSummary row;
        row.setInfoName(target);
        row.setColumnName(read.value(1).toString());
        row.setIsShow(read.value(2).toBool());
        row.setIsReiterated(read.value(3).toBool());
        row.setColumnWidth(read.value(4).toDouble());
        row.setColumnSort(read.value(5).toInt());
        row.setIsProtected(read.value(6).toBool());
        const bool own = row.columnName() == QLatin1String("id");
        row.setTableSort(own ? position : read.value(7).toInt());
        row.setIsClassify(read.value(8).toBool());
        bindSummary(insert, row);
        if (!execPrepared(insert))
            return false;
        // targetId is taken from the copy of the own row, which is the id that names the new data
        // table.
        if (own)
            *targetId = insert.lastInsertId().toString();
    }
    // A read error during iteration ends the loop early like the last row would; lastError tells
    // the two cases apart.
    return !read.lastError().isValid();
}

bool InfoSummaryDAO::copySortRows(const QString &source, const QString &target)
{
    QSqlQuery read(mainDb());
    if (!execStatement(read,
                       QStringLiteral("SELECT infoName,columnID,sortStatement FROM InfoSort WHERE "
                                      "infoName = ? ORDER BY id"),
                       {source}))
        return false;
    QSqlQuery insert(mainDb());
    if (!prepareStatement(insert,
                          QStringLiteral("INSERT INTO InfoSort ( infoName,columnID,sortStatement  "
                                         ") VALUES(?,?,?);")))
        return false;
    // columnID and sortStatement are copied unchanged; only infoName becomes the target.
    while (read.next()) {
        insert.addBindValue(target);
        insert.addBindValue(read.value(1));
        insert.addBindValue(read.value(2));
        if (!execPrepared(insert))
            return false;
    }
    return !read.lastError().isValid();
}
