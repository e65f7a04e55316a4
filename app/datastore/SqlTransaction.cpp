#include "SqlTransaction.h"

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

bool execStatement(const QSqlDatabase &database, const QString &statement)
{
    QSqlQuery query(database);
    return query.prepare(statement) && query.exec();
}
