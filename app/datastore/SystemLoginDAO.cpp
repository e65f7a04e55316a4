/*
 * Reads and writes table SystemLogin with bound statements. createTable and insertUser use
 * database(databaseName); every other operation uses mainDatabase(). The two writes run inside
 * runInTransaction, and every statement goes through prepareStatement and execPrepared so that
 * failures are logged. A login is checked by comparing the stored hash text in SQL, never a clear
 * password.
 */
#include "SystemLoginDAO.h"

#include "MainDatabase.h"
#include "SqlFailureLog.h"
#include "SqlTransaction.h"

#include <QSqlQuery>

SystemLoginDAO::SystemLoginDAO() : DAOProtocol(nullptr) {}

bool SystemLoginDAO::importFromOldDatabase()
{
    return false;
}

bool SystemLoginDAO::createTable(const QString &databaseName)
{
    // Stored files carry this text, two blanks before NOT NULL included.
    return execStatement(database(databaseName),
                         QStringLiteral("create table SystemLogin (id integer primary key "
                                        "autoincrement,user_name varchar(15)  NOT NULL "
                                        "UNIQUE,user_password varchar(15))"));
}

bool SystemLoginDAO::insertUser(const QString &userName, const QString &passwordHash,
                                const QString &databaseName)
{
    const QSqlDatabase db = database(databaseName);
    return runInTransaction(db, [&] {
        QSqlQuery query(db);
        prepareStatement(
            query,
            QStringLiteral("INSERT INTO SystemLogin (user_name, user_password) VALUES(?, ?);"));
        // Values are bound in placeholder order: the user name, then the hash.
        query.addBindValue(userName);
        query.addBindValue(passwordHash);
        return execPrepared(query);
    });
}

SystemLogin SystemLoginDAO::checkLogin(const QString &userName, const QString &passwordHash)
{
    SystemLogin login;
    QSqlQuery query(mainDatabase());
    prepareStatement(query, QStringLiteral("select user_name ,user_password from SystemLogin where "
                                           "user_name=? and user_password=?"));
    query.addBindValue(userName);
    query.addBindValue(passwordHash);
    // A failed query returns an empty login, the same as no match.
    if (!execPrepared(query))
        return login;
    // user_name is UNIQUE, so at most one row can match; the loop keeps the last row it sees.
    while (query.next()) {
        login.setUserName(query.value(0).toString());
        login.setPassword(query.value(1).toString());
    }
    return login;
}

QStringList SystemLoginDAO::userNames()
{
    QStringList names;
    QSqlQuery query(mainDatabase());
    // There is no ORDER BY, so names come in whatever order the database returns them.
    prepareStatement(query, QStringLiteral("select user_name from SystemLogin"));
    if (!execPrepared(query))
        return names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

QString SystemLoginDAO::findUserName(const QString &userName)
{
    QString found;
    QSqlQuery query(mainDatabase());
    prepareStatement(query, QStringLiteral("select user_name from SystemLogin where user_name=?"));
    query.addBindValue(userName);
    // Failure and no match both give an empty text.
    if (!execPrepared(query))
        return found;
    while (query.next())
        found = query.value(0).toString();
    return found;
}

bool SystemLoginDAO::changePassword(const QString &userName, const QString &newPasswordHash)
{
    const QSqlDatabase db = mainDatabase();
    return runInTransaction(db, [&] {
        QSqlQuery query(db);
        prepareStatement(
            query, QStringLiteral("UPDATE SystemLogin SET user_password = ? WHERE user_name = ?;"));
        // Binding follows the placeholders: the new hash for SET, then the name for WHERE.
        query.addBindValue(newPasswordHash);
        query.addBindValue(userName);
        return execPrepared(query);
    });
}
