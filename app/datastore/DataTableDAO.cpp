#include "DataTableDAO.h"

#include "DataStoreHelpers.h"
#include "MainDatabase.h"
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

bool DataTableDAO::addDataColumns(const QString &templateId, const QList<TicketsDetail> &controls,
                                  const QString &databaseName)
{
    const QString table = tableOf(templateId);
    if (table.isEmpty())
        return false;
    const QSqlDatabase db = database(databaseName);
    for (const TicketsDetail &control : controls) {
        if (!execStatement(db, QStringLiteral("ALTER TABLE ") + quotedName(table) +
                                   QStringLiteral(" ADD COLUMN ") +
                                   quotedName(control.widgetName()) + QLatin1Char(' ') +
                                   columnType(control.widgetType())))
            return false;
    }
    return true;
}

bool DataTableDAO::keepDataColumns(const QString &templateId, const QList<TicketsDetail> &controls)
{
    const QString table = tableOf(templateId);
    return !table.isEmpty() &&
           execStatements(mainConnection.database(),
                          rebuildRenumberedStatements(table, scratchTable(),
                                                      columnDefinitions(controls),
                                                      columnNames(controls)));
}

bool DataTableDAO::renameDataColumns(const QString &templateId,
                                     const QList<TicketsDetail> &controls)
{
    const QString table = tableOf(templateId);
    return !table.isEmpty() &&
           execStatements(
               mainConnection.database(),
               rebuildByPositionStatements(table, scratchTable(), columnDefinitions(controls)));
}

bool DataTableDAO::dropDataTable(const QString &templateId)
{
    const QString table = tableOf(templateId);
    return !table.isEmpty() && execStatement(mainConnection.database(),
                                             QStringLiteral("DROP TABLE ") + quotedName(table));
}

bool DataTableDAO::copyDataTable(const QString &sourceTemplateId, const QString &newTemplateId,
                                 const QList<TicketsDetail> &controls)
{
    const QString source = tableOf(sourceTemplateId);
    const QString target = tableOf(newTemplateId);
    return !source.isEmpty() && !target.isEmpty() &&
           execStatements(mainConnection.database(),
                          {createDataTableStatement(target, columnDefinitions(controls)),
                           copyRenumberedStatement(target, source, columnNames(controls))});
}

WIDGET_DATA DataTableDAO::readRecord(const QString &templateId, int recordId,
                                     const WIDGET_DATA &controls)
{
    const QString table = tableOf(templateId);
    if (table.isEmpty() || controls.isEmpty())
        return WIDGET_DATA();
    QSqlQuery query(mainConnection.database());
    query.prepare(buildRecordStatement(0, table, controls, {QStringLiteral("id")}));
    query.addBindValue(recordId);
    if (!query.exec() || !query.next())
        return WIDGET_DATA();
    WIDGET_DATA result;
    for (int i = 0; i < controls.size(); ++i)
        result << WidgetDataItem(controls.at(i).detail, query.value(i));
    return result;
}
