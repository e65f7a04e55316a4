/*
 * Writes and reads a template's batch table through the helpers of DataTableDAO. The import builds
 * one INSERT from the given columns and runs it once for each row the caller's reader hands over,
 * all inside one transaction on the database that mainDatabase() returns.
 */
#include "TicketsBatchDAO.h"

#include "DataStoreHelpers.h"
#include "MainDatabase.h"
#include "SqlFailureLog.h"
#include "SqlTransaction.h"

#include <QSqlQuery>

TicketsBatchDAO::TicketsBatchDAO() : DataTableDAO(1) {}

bool TicketsBatchDAO::rebuildDataColumns(const QString &templateId,
                                         const QList<TicketsDetail> &controls)
{
    return renameDataColumns(templateId, controls);
}

WIDGET_DATA TicketsBatchDAO::record(const QString &templateId, int recordId,
                                    const WIDGET_DATA &controls)
{
    return readRecord(templateId, recordId, controls);
}

// One prepared statement serves every row, so a sheet of a million rows
// costs one row's memory on this side.
bool TicketsBatchDAO::importRows(const QString &templateId, const QStringList &columns,
                                 bool replace,
                                 const std::function<bool(const RowStore &store)> &rows)
{
    // An unknown template, or an empty column list, fails before any transaction starts.
    const QString table = tableOf(templateId);
    if (table.isEmpty() || columns.isEmpty())
        return false;
    QStringList names;
    QStringList marks;
    for (const QString &column : columns) {
        names << quotedName(column);
        marks << QStringLiteral("?");
    }
    // Two columns give a statement ending in "VALUES (?,?)"; values bind from position 0 in column
    // order.
    const QString insert = QStringLiteral("INSERT INTO ") + quotedName(table) +
                           QStringLiteral(" (") + names.join(QLatin1Char(',')) +
                           QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) +
                           QLatin1Char(')');
    const QSqlDatabase db = mainDatabase();
    return runInTransaction(db, [&] {
        // The delete runs in the same transaction, so a failed import also brings the old rows
        // back.
        if (replace && !execStatement(db, QStringLiteral("DELETE FROM ") + quotedName(table)))
            return false;
        QSqlQuery query(db);
        if (!prepareStatement(query, insert))
            return false;
        bool stored = true;
        const bool read = rows([&](const QStringList &values) {
            // An empty cell is stored as an empty text, never as NULL.
            for (int i = 0; i < columns.size(); ++i) {
                // A row shorter than the column list fills its missing tail with empty texts;
                // values beyond the column count are never bound.
                const QString value = values.value(i);
                query.bindValue(i, value.isNull() ? QStringLiteral("") : value);
            }
            // The reader gets false for a failed store; stored keeps the failure in case the
            // reader still returns true.
            stored = execPrepared(query);
            return stored;
        });
        return read && stored;
    });
}
