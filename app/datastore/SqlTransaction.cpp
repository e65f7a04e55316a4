#include "SqlTransaction.h"

#include <QSqlError>
#include <QSqlQuery>

bool runInTransaction(QSqlDatabase database, const std::function<bool()> &step)
{
    if (!database.transaction())
        return false;
    if (!step() || !database.commit()) {
        database.rollback();
        return false;
    }
    return true;
}

bool execStatement(const QSqlDatabase &database, const QString &statement,
                   const QVariantList &values)
{
    QSqlQuery query(database);
    return execStatement(query, statement, values);
}

bool execStatement(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

bool readRows(QSqlQuery &query, const std::function<void(const QSqlQuery &)> &perRow)
{
    while (query.next())
        perRow(query);
    return !query.lastError().isValid();
}

bool execStatements(const QSqlDatabase &database, const QStringList &statements)
{
    for (const QString &statement : statements) {
        if (!execStatement(database, statement))
            return false;
    }
    return true;
}
