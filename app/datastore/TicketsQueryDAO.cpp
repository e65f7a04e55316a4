/*
 * Maintains a template's print-record table on top of DataTableDAO, which resolves a template id
 * to its table and reads and renames columns. Insert and update bind one value per item in item
 * order, so that order must match the statement buildRecordStatement makes from the same items.
 */
#include "TicketsQueryDAO.h"

#include "MainDatabase.h"
#include "SqlFailureLog.h"
#include "SqlStatementBuilder.h"

#include <QSqlQuery>

TicketsQueryDAO::TicketsQueryDAO() : DataTableDAO(2) {}

bool TicketsQueryDAO::rebuildDataTable(const QString &templateId,
                                       const QList<TicketsDetail> &controls)
{
    return renameDataColumns(templateId, controls);
}

bool TicketsQueryDAO::insertRecord(const QString &templateId, const WIDGET_DATA &values)
{
    const QString table = tableOf(templateId);
    // An unknown template, given as an empty table name, or an empty item list fails before any
    // statement is prepared.
    if (table.isEmpty() || values.isEmpty())
        return false;
    QSqlQuery query(mainDatabase());
    if (!prepareStatement(query, buildRecordStatement(2, table, values, {})))
        return false;
    for (const WidgetDataItem &item : values)
        query.addBindValue(item.value);
    return execPrepared(query);
}

bool TicketsQueryDAO::updateRecord(const QString &templateId, int recordId,
                                   const WIDGET_DATA &values)
{
    const QString table = tableOf(templateId);
    if (table.isEmpty() || values.isEmpty())
        return false;
    QSqlQuery query(mainDatabase());
    if (!prepareStatement(query, buildRecordStatement(4, table, values, {QStringLiteral("id")})))
        return false;
    for (const WidgetDataItem &item : values)
        query.addBindValue(item.value);
    // Bound after all item values, for the id condition at the end of the statement.
    query.addBindValue(recordId);
    // An UPDATE that matches no id still executes without error, so the affected-row count
    // decides.
    return execPrepared(query) && query.numRowsAffected() > 0;
}

WIDGET_DATA TicketsQueryDAO::selectRecord(const QString &templateId, int recordId,
                                          const WIDGET_DATA &controls)
{
    return readRecord(templateId, recordId, controls);
}
