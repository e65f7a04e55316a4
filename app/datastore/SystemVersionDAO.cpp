/*
 * Creates, reads and writes table SystemVersion on the database named in each call. selectVersion
 * and hasVersion share one select by id. insertVersion and updateVersion run without a transaction
 * so a caller can put them in its own. The InTransaction variants wrap them in runInTransaction,
 * which commits only when the statement succeeded.
 */
#include "SystemVersionDAO.h"

#include "SqlFailureLog.h"
#include "SqlTransaction.h"

#include <QSqlQuery>

namespace {

// Sharing one select makes hasVersion and selectVersion agree on which row counts.
const char *const selectSql =
    "SELECT id ,majorVer ,minorVer ,revisedVer ,databaseVer FROM SystemVersion WHERE id = ?";

} // namespace

SystemVersionDAO::SystemVersionDAO() : DAOProtocol(nullptr) {}

bool SystemVersionDAO::importFromOldDatabase()
{
    return false;
}

bool SystemVersionDAO::createTable(const QString &databaseName)
{
    return execStatement(
        database(databaseName),
        QStringLiteral("CREATE TABLE SystemVersion ( id INTEGER PRIMARY KEY "
                       "AUTOINCREMENT,majorVer VARCHAR(5),minorVer "
                       "VARCHAR(5),revisedVer VARCHAR(5),databaseVer VARCHAR(5) )"));
}

SystemVersion SystemVersionDAO::selectVersion(int id, const QString &databaseName)
{
    // The record starts as the default one, so a failed read or a missing id still returns id 1
    // with the program's own version. Use hasVersion to tell these cases apart.
    SystemVersion version;
    QSqlQuery query(database(databaseName));
    prepareStatement(query, QString::fromLatin1(selectSql));
    query.addBindValue(id);
    if (execPrepared(query) && query.next()) {
        version.setId(query.value(0).toInt());
        version.setMajorVer(query.value(1).toString());
        version.setMinorVer(query.value(2).toString());
        version.setRevisedVer(query.value(3).toString());
        version.setDatabaseVer(query.value(4).toString());
    }
    return version;
}

bool SystemVersionDAO::hasVersion(int id, const QString &databaseName)
{
    QSqlQuery query(database(databaseName));
    prepareStatement(query, QString::fromLatin1(selectSql));
    query.addBindValue(id);
    // This is true only when the statement ran and a row with that id exists; a failed query reads
    // as no row.
    return execPrepared(query) && query.next();
}

bool SystemVersionDAO::insertVersion(const SystemVersion &version, const QString &databaseName)
{
    QSqlQuery query(database(databaseName));
    // The id is not inserted and version.id() is ignored; AUTOINCREMENT assigns the id.
    prepareStatement(query,
                     QStringLiteral("INSERT INTO SystemVersion (majorVer,minorVer,revisedVer,"
                                    "databaseVer ) VALUES(?, ?, ?, ?)"));
    query.addBindValue(version.majorVer());
    query.addBindValue(version.minorVer());
    query.addBindValue(version.revisedVer());
    query.addBindValue(version.databaseVer());
    return execPrepared(query);
}

bool SystemVersionDAO::insertVersionInTransaction(const SystemVersion &version,
                                                  const QString &databaseName)
{
    return runInTransaction(database(databaseName),
                            [&] { return insertVersion(version, databaseName); });
}

bool SystemVersionDAO::updateVersion(const SystemVersion &version, const QString &databaseName)
{
    QSqlQuery query(database(databaseName));
    prepareStatement(
        query, QStringLiteral("UPDATE SystemVersion SET majorVer = ? ,minorVer = ? ,revisedVer "
                              "= ? ,databaseVer = ? WHERE id = ? "));
    query.addBindValue(version.majorVer());
    query.addBindValue(version.minorVer());
    query.addBindValue(version.revisedVer());
    query.addBindValue(version.databaseVer());
    // The id is bound last to match WHERE. An id with no row updates nothing and still returns
    // true.
    query.addBindValue(version.id());
    return execPrepared(query);
}

bool SystemVersionDAO::updateVersionInTransaction(const SystemVersion &version,
                                                  const QString &databaseName)
{
    return runInTransaction(database(databaseName),
                            [&] { return updateVersion(version, databaseName); });
}
