/*
 * Structural changes and reads on the main database's data tables, each first checking the table
 * name with isDataTableName so that a wrong name runs no SQL. The changing operations assemble
 * CREATE, ALTER and INSERT text with quoted names. The two rebuilds, keep and rename, pass a
 * column-definition fragment and the scratch name "Info_temp" to shared statement builders and run
 * the resulting list with execStatements. Reads use prepared SELECTs ordered by "id", so offsets
 * and value lists follow id order. The column lists given to keep, copy and rename begin with an
 * entry for id, which each of them drops with mid(1).
 */
#include "InfoTableHelper.h"

#include "DataStoreHelpers.h"
#include "MainDatabase.h"
#include "SqlFailureLog.h"
#include "SqlTransaction.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Scratch table name that both rebuild builders receive.
const QString tempTable = QStringLiteral("Info_temp");

// Joins each column's qualifiedName with commas. An empty list gives an empty text, so callers
// pass at least one column: copyInfoTableData always adds id, and selectRowsValues refuses an
// empty list.
QString qualifiedList(const QString &table, const QStringList &columns)
{
    QStringList names;
    for (const QString &column : columns)
        names << qualifiedName(table, column);
    return names.join(QLatin1Char(','));
}

// ",\"c\" VARCHAR(30) " for every column.
QString textColumnDefinitions(const QStringList &columns)
{
    QString definitions;
    // Each piece starts with its own comma, so an empty list gives an empty fragment and two
    // columns give two comma-led pieces.
    for (const QString &column : columns)
        definitions += QLatin1Char(',') + quotedName(column) + QStringLiteral(" VARCHAR(30) ");
    return definitions;
}

} // namespace

bool addInfoColumn(const QString &table, const QString &column)
{
    // The column name is checked again here. The new column is appended, and existing rows hold
    // NULL in it.
    if (!isDataTableName(table) || validatedName(column).isEmpty())
        return false;
    return execStatement(mainDatabase(), QStringLiteral("ALTER TABLE ") + quotedName(table) +
                                             QStringLiteral(" ADD COLUMN ") + quotedName(column) +
                                             QStringLiteral(" VARCHAR(30)"));
}

bool createFilledInfoTable(const QString &table, const QStringList &columns,
                           const QList<QStringList> &values, int rowCount)
{
    if (!isDataTableName(table))
        return false;
    // Every name is checked before anything is created, so one bad name leaves no table behind.
    for (const QString &column : columns) {
        if (validatedName(column).isEmpty())
            return false;
    }
    if (!execStatement(mainDatabase(),
                       createDataTableStatement(table, textColumnDefinitions(columns))))
        return false;
    QStringList names;
    QStringList marks;
    for (const QString &column : columns) {
        names << quotedName(column);
        marks << QStringLiteral("?");
    }
    // With no columns there is nothing to bind, and "VALUES ()" is not valid SQL. DEFAULT VALUES
    // instead inserts rowCount rows that have only an id.
    const QString statement =
        columns.isEmpty()
            ? QStringLiteral("INSERT INTO ") + quotedName(table) + QStringLiteral(" DEFAULT VALUES")
            : QStringLiteral("INSERT INTO ") + quotedName(table) + QStringLiteral(" (") +
                  names.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                  marks.join(QLatin1Char(',')) + QStringLiteral(")");
    // Prepared once and then bound and run again for each row.
    QSqlQuery query(mainDatabase());
    if (!query.prepare(statement))
        return false;
    // A rowCount of 0 or less inserts nothing and returns true, which leaves an empty table.
    for (int row = 0; row < rowCount; ++row) {
        for (int c = 0; c < columns.size(); ++c) {
            // Example: values {{"a","b"},{"x"}} with rowCount 2. Row 1 of column 1 has no text, so
            // a null QString is bound and the cell is stored as NULL.
            const bool given = c < values.size() && row < values.at(c).size();
            query.addBindValue(given ? values.at(c).at(row) : QString());
        }
        // Rows inserted before a failed exec stay until the caller rolls back.
        if (!query.exec())
            return false;
    }
    return true;
}

bool keepInfoColumns(const QString &table, const QStringList &columns)
{
    if (!isDataTableName(table))
        return false;
    // Example: {"id","a","c"} keeps a and c and drops every other column.
    const QStringList kept = columns.mid(1);
    return execStatements(mainDatabase(), rebuildRenumberedStatements(
                                              table, tempTable, textColumnDefinitions(kept), kept));
}

bool copyInfoTableData(const QString &source, const QString &target, const QStringList &columns)
{
    if (!isDataTableName(source) || !isDataTableName(target))
        return false;
    // Unlike addInfoColumn, these names are not checked with validatedName here.
    const QStringList copied = columns.mid(1);
    // id comes first on both sides of the INSERT … SELECT, so each copied row keeps its id.
    // Example: {"id","a"} inserts ("id","a") from the source's id and a.
    QString names = quotedName(QStringLiteral("id"));
    for (const QString &column : copied)
        names += QLatin1Char(',') + quotedName(column);
    return execStatements(mainDatabase(),
                          {createDataTableStatement(target, textColumnDefinitions(copied)),
                           QStringLiteral("INSERT INTO ") + quotedName(target) +
                               QStringLiteral(" (") + names + QStringLiteral(") SELECT ") +
                               qualifiedList(source, QStringList{QStringLiteral("id")} + copied) +
                               QStringLiteral(" FROM ") + quotedName(source)});
}

bool renameInfoColumn(const QString &table, const QStringList &columns, const QString &oldName,
                      const QString &newName)
{
    // Only newName is checked. An oldName that is not in the list leaves the list unchanged, and
    // the table is still rebuilt.
    if (!isDataTableName(table) || validatedName(newName).isEmpty())
        return false;
    QStringList renamed = columns.mid(1);
    for (QString &column : renamed) {
        // Every matching entry is renamed, so a name listed twice changes in both places.
        if (column == oldName)
            column = newName;
    }
    return execStatements(mainDatabase(), rebuildByPositionStatements(
                                              table, tempTable, textColumnDefinitions(renamed)));
}

QStringList selectColumnValues(const QString &table, const QString &column)
{
    QStringList values;
    if (!isDataTableName(table))
        return values;
    QSqlQuery query(mainDatabase());
    // A failed prepare or exec returns the empty list, which looks the same as a column with no
    // rows.
    if (!prepareStatement(query, QStringLiteral("SELECT %1 FROM %2 ORDER BY \"id\" ;")
                                     .arg(qualifiedName(table, column), quotedName(table))) ||
        !execPrepared(query))
        return values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

QStringList selectRowValues(const QString &table, const QStringList &columns, int row)
{
    // value(0) gives an empty list when no row came back.
    return selectRowsValues(table, columns, row, 1).value(0);
}

QList<QStringList> selectRowsValues(const QString &table, const QStringList &columns, int firstRow,
                                    int count, bool *ok)
{
    QList<QStringList> rows;
    // read starts true, so input refused by the check below (wrong name, empty columns, negative
    // offset, count below 1) reports *ok true together with an empty list.
    bool read = true;
    // A negative row is "nothing chosen"; SQLite would read it as offset 0.
    if (isDataTableName(table) && !columns.isEmpty() && firstRow >= 0 && count >= 1) {
        QSqlQuery query(mainDatabase());
        // The rows are read in a single pass, so forward-only is enough.
        query.setForwardOnly(true);
        // The bound values follow the placeholders: count for LIMIT, then firstRow for OFFSET.
        // Example: firstRow 10 and count 5 give the 11th to 15th rows in id order.
        read = execStatement(query,
                             QStringLiteral("SELECT %1 FROM %2 ORDER BY \"id\" LIMIT ? OFFSET ?;")
                                 .arg(qualifiedList(table, columns), quotedName(table)),
                             {count, firstRow}) &&
               readRows(query, [&](const QSqlQuery &row) {
                   QStringList values;
                   for (int i = 0; i < columns.size(); ++i)
                       values << row.value(i).toString();
                   rows << values;
               });
    }
    if (ok)
        *ok = read;
    return rows;
}

int countRows(const QString &table)
{
    if (!isDataTableName(table))
        return 0;
    QSqlQuery query(mainDatabase());
    // A failed prepare or exec gives 0, the same as an empty table.
    if (!prepareStatement(query,
                          QStringLiteral("SELECT COUNT(*) FROM %1").arg(quotedName(table))) ||
        !execPrepared(query))
        return 0;
    int count = 0;
    // COUNT(*) yields one row, so the loop keeps that single value.
    while (query.next())
        count = query.value(0).toInt();
    return count;
}

void beforeInfoTableAccess() {}
