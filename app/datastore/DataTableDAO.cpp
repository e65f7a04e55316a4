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

// The controls' columns of the source table, qualified by it so that a
// missing column is an error rather than a text constant.
QString sourceColumns(const QString &source, const QList<TicketsDetail> &controls)
{
    QString text;
    for (const TicketsDetail &control : controls)
        text += QLatin1Char(',') + quotedName(source) + QLatin1Char('.') +
                quotedName(control.widgetName());
    return text;
}

QString createWithColumns(const QString &table, const QList<TicketsDetail> &controls)
{
    return QStringLiteral("CREATE TABLE ") + quotedName(table) + QStringLiteral(" ( ") +
           quotedName(QStringLiteral("id")) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT") +
           columnDefinitions(controls) + QStringLiteral(")");
}

QString copyRenumbered(const QString &target, const QString &source,
                       const QList<TicketsDetail> &controls)
{
    return QStringLiteral("INSERT INTO ") + quotedName(target) + QStringLiteral(" SELECT NULL ") +
           sourceColumns(source, controls) + QStringLiteral(" FROM ") + quotedName(source);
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

bool DataTableDAO::runAll(const QStringList &statements)
{
    const QSqlDatabase db = mainConnection.database();
    for (const QString &statement : statements) {
        if (!execStatement(db, statement))
            return false;
    }
    return true;
}

bool DataTableDAO::createDataTable(const QString &templateId, const QString &databaseName)
{
    const QString table = tableOf(templateId);
    return !table.isEmpty() &&
           execStatement(database(databaseName),
                         QStringLiteral("CREATE TABLE ") + quotedName(table) +
                             QStringLiteral(" ( id INTEGER PRIMARY KEY AUTOINCREMENT )"));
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
    const QString scratch = scratchTable();
    return !table.isEmpty() &&
           runAll({createWithColumns(scratch, controls), copyRenumbered(scratch, table, controls),
                   QStringLiteral("DROP TABLE ") + quotedName(table),
                   QStringLiteral("ALTER TABLE ") + quotedName(scratch) +
                       QStringLiteral(" RENAME TO ") + quotedName(table)});
}

bool DataTableDAO::renameDataColumns(const QString &templateId,
                                     const QList<TicketsDetail> &controls)
{
    const QString table = tableOf(templateId);
    const QString scratch = scratchTable();
    return !table.isEmpty() && runAll({QStringLiteral("ALTER TABLE ") + quotedName(table) +
                                           QStringLiteral(" RENAME TO ") + quotedName(scratch),
                                       createWithColumns(table, controls),
                                       QStringLiteral("INSERT INTO ") + quotedName(table) +
                                           QStringLiteral(" SELECT * FROM ") + quotedName(scratch),
                                       QStringLiteral("DROP TABLE ") + quotedName(scratch)});
}

bool DataTableDAO::dropDataTable(const QString &templateId)
{
    const QString table = tableOf(templateId);
    return !table.isEmpty() && runAll({QStringLiteral("DROP TABLE ") + quotedName(table)});
}

bool DataTableDAO::copyDataTable(const QString &sourceTemplateId, const QString &newTemplateId,
                                 const QList<TicketsDetail> &controls)
{
    const QString source = tableOf(sourceTemplateId);
    const QString target = tableOf(newTemplateId);
    return !source.isEmpty() && !target.isEmpty() &&
           runAll({createWithColumns(target, controls), copyRenumbered(target, source, controls)});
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
