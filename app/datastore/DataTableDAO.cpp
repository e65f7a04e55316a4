#include "DataTableDAO.h"

#include "DataStoreHelpers.h"
#include "MainDatabase.h"
#include "SqlFailureLog.h"
#include "SqlStatementBuilder.h"
#include "SqlTransaction.h"

#include <QSqlQuery>

namespace {

QString columnDefinitions(const QList<TicketsDetail> &controls)
{
    QString text;
    for (const TicketsDetail &control : controls)
        text += QLatin1Char(',') + quotedName(control.widgetName()) + QLatin1Char(' ') +
                DataTableDAO::columnType(control.widgetType());
    return text;
}

QStringList columnNames(const QList<TicketsDetail> &controls)
{
    QStringList names;
    for (const TicketsDetail &control : controls)
        names << control.widgetName();
    return names;
}

} // namespace

DataTableDAO::DataTableDAO(int tableKind) : DAOProtocol(nullptr), m_tableKind(tableKind) {}

bool DataTableDAO::importFromOldDatabase()
{
    return false;
}

bool DataTableDAO::createTable(const QString &)
{
    return false;
}

QString DataTableDAO::columnType(int widgetType)
{
    if (widgetType == 6)
        return QStringLiteral("INTEGER");
    if (widgetType == 10)
        return QStringLiteral("BLOB");
    return QStringLiteral("TEXT");
}

QString DataTableDAO::tableOf(const QString &templateId) const
{
    const QString table = tableNameOf(m_tableKind, templateId);
    return isDataTableName(table) ? table : QString();
}

QString DataTableDAO::scratchTable() const
{
    return m_tableKind == 1 ? QStringLiteral("Batch_temp") : QStringLiteral("Query_temp");
}

bool DataTableDAO::createDataTable(const QString &templateId, const QString &databaseName)
{
    const QString table = tableOf(templateId);
    return !table.isEmpty() &&
           execStatement(database(databaseName), createEmptyDataTableStatement(table));
}

// SQLite reads the whole schema again after every schema change, so adding
// the columns one by one to the tables of many templates (an import) slows
// down with the square of their number. A table not made yet (the import
// makes the data tables with their controls) is made with every column in
// one statement; so is one that was only just made (its key alone, no row
// ever stored), made anew. A table in use, or a list the one statement
// refuses (a name twice), gets its columns one by one, stopping at the first
// that fails.
bool DataTableDAO::addDataColumns(const QString &templateId, const QList<TicketsDetail> &controls,
                                  const QString &databaseName)
{
    const QString table = tableOf(templateId);
    if (table.isEmpty())
        return false;
    const QSqlDatabase db = database(databaseName);
    int columns = 0;
    if (!countColumns(db, table, &columns))
        return false;
    if (columns == 0)
        return execStatement(db, createDataTableStatement(table, columnDefinitions(controls)));
    if (controls.isEmpty())
        return true;
    bool unused = false;
    if (!isUnusedTable(db, table, columns, &unused))
        return false;
    if (unused && replaceUnusedTable(db, table, controls))
        return true;
    for (const TicketsDetail &control : controls) {
        if (!execStatement(db, QStringLiteral("ALTER TABLE ") + quotedName(table) +
                                   QStringLiteral(" ADD COLUMN ") +
                                   quotedName(control.widgetName()) + QLatin1Char(' ') +
                                   columnType(control.widgetType())))
            return false;
    }
    return true;
}

// Drops and makes the table anew with the columns, all or nothing (a
// savepoint, so that it holds inside a caller's transaction as well as
// outside one). On false the table is as it was.
bool DataTableDAO::replaceUnusedTable(const QSqlDatabase &db, const QString &table,
                                      const QList<TicketsDetail> &controls)
{
    return runInSavepoint(db, QStringLiteral("newDataTable"), [&] {
        return execStatements(db, {QStringLiteral("DROP TABLE ") + quotedName(table),
                                   createDataTableStatement(table, columnDefinitions(controls))});
    });
}

// The number of columns of the table, 0 when there is no such table; false
// when the read failed.
bool DataTableDAO::countColumns(const QSqlDatabase &db, const QString &table, int *columns)
{
    QSqlQuery query(db);
    *columns = 0;
    return execStatement(query, QStringLiteral("PRAGMA table_info(") + quotedName(table) +
                                    QLatin1Char(')')) &&
           readRows(query, [&](const QSqlQuery &) { ++*columns; });
}

// True in *unused for a table with the key column alone that holds no row
// and never numbered one (no entry in sqlite_sequence); false when a read
// failed.
bool DataTableDAO::isUnusedTable(const QSqlDatabase &db, const QString &table, int columns,
                                 bool *unused)
{
    QSqlQuery query(db);
    if (columns != 1) {
        *unused = false;
        return true;
    }
    if (!execStatement(query,
                       QStringLiteral("SELECT EXISTS (SELECT 1 FROM ") + quotedName(table) +
                           QStringLiteral(") OR EXISTS (SELECT 1 FROM sqlite_sequence WHERE "
                                          "name = ?)"),
                       {table}) ||
        !query.next())
        return false;
    *unused = !query.value(0).toBool();
    return true;
}

bool DataTableDAO::keepDataColumns(const QString &templateId, const QList<TicketsDetail> &controls)
{
    const QString table = tableOf(templateId);
    return !table.isEmpty() &&
           execStatements(mainDatabase(), rebuildRenumberedStatements(table, scratchTable(),
                                                                      columnDefinitions(controls),
                                                                      columnNames(controls)));
}

bool DataTableDAO::renameDataColumns(const QString &templateId,
                                     const QList<TicketsDetail> &controls)
{
    const QString table = tableOf(templateId);
    return !table.isEmpty() &&
           execStatements(mainDatabase(), rebuildByPositionStatements(table, scratchTable(),
                                                                      columnDefinitions(controls)));
}

bool DataTableDAO::dropDataTable(const QString &templateId)
{
    const QString table = tableOf(templateId);
    return !table.isEmpty() &&
           execStatement(mainDatabase(), QStringLiteral("DROP TABLE ") + quotedName(table));
}

bool DataTableDAO::copyDataTable(const QString &sourceTemplateId, const QString &newTemplateId,
                                 const QList<TicketsDetail> &controls)
{
    const QString source = tableOf(sourceTemplateId);
    const QString target = tableOf(newTemplateId);
    return !source.isEmpty() && !target.isEmpty() &&
           execStatements(mainDatabase(),
                          {createDataTableStatement(target, columnDefinitions(controls)),
                           copyRenumberedStatement(target, source, columnNames(controls))});
}

WIDGET_DATA DataTableDAO::readRecord(const QString &templateId, int recordId,
                                     const WIDGET_DATA &controls)
{
    const QString table = tableOf(templateId);
    if (table.isEmpty() || controls.isEmpty())
        return WIDGET_DATA();
    QSqlQuery query(mainDatabase());
    prepareStatement(query, buildRecordStatement(0, table, controls, {QStringLiteral("id")}));
    query.addBindValue(recordId);
    if (!execPrepared(query) || !query.next())
        return WIDGET_DATA();
    WIDGET_DATA result;
    for (int i = 0; i < controls.size(); ++i)
        result << WidgetDataItem(controls.at(i).detail, query.value(i));
    return result;
}
