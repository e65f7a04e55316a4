#include "SystemVersionFacade.h"

#include "DataStoreHelpers.h"
#include "SqlTransaction.h"

#include <QSqlQuery>

namespace {

const QString mainDb = mainDatabaseName();

bool hasNoRow(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    return execStatement(query, QStringLiteral("SELECT COUNT(*) FROM SystemVersion")) &&
           query.next() && query.value(0).toInt() == 0;
}

} // namespace

bool SystemVersionFacade::hasVersionRow()
{
    return m_dao.hasVersion(1, mainDb);
}

void SystemVersionFacade::storeProgramVersion()
{
    const SystemVersion version;
    if (!hasVersionRow()) {
        // The table may already exist without its row (the schema is created
        // at start-up). The database numbers an inserted row, so only in an
        // empty table does it become row 1; in a table that holds other rows
        // it would not, and every start would add one more.
        const QSqlDatabase db = m_dao.database(mainDb);
        if (!db.tables().contains(QStringLiteral("SystemVersion")))
            m_dao.createTable(mainDb);
        if (hasNoRow(db))
            m_dao.insertVersionInTransaction(version, mainDb);
    }
    m_dao.updateVersionInTransaction(version, mainDb);
}
