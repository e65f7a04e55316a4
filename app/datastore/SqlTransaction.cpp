/*
 * Transaction and statement helpers over QSqlDatabase that send every failing step through
 * SqlFailureLog, so callers can read lastFailureText afterwards. Both transaction runners clear
 * the thread's last failure before they begin. runInSavepoint does not clear it, so an error noted
 * earlier in a caller's transaction stays readable.
 */
#include "SqlTransaction.h"

#include "SqlFailureLog.h"

#include <QSqlError>
#include <QSqlQuery>

bool runInTransaction(QSqlDatabase database, const std::function<bool()> &step)
{
    // Clearing first means lastFailure afterwards tells only about this transaction.
    clearLastFailure();
    if (!database.transaction()) {
        noteFailedStatement("begin transaction", QStringLiteral("BEGIN"), database.lastError());
        return false;
    }
    if (!step()) {
        // The step's own failure was already noted by the helpers it used. The result of the
        // rollback is not checked.
        database.rollback();
        return false;
    }
    if (!database.commit()) {
        noteFailedStatement("commit", QStringLiteral("COMMIT"), database.lastError());
        database.rollback();
        return false;
    }
    return true;
}

bool runInWriteTransaction(const QSqlDatabase &database, const std::function<bool()> &step)
{
    clearLastFailure();
    // BEGIN IMMEDIATE takes the write lock now, so any wait for another writer happens here, under
    // the busy timeout, rather than at the first write.
    if (!execStatement(database, QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    if (step() && execStatement(database, QStringLiteral("COMMIT")))
        return true;
    // This is reached both when the step fails and when COMMIT fails. A failing ROLLBACK is
    // logged, but the caller still only sees false.
    execStatement(database, QStringLiteral("ROLLBACK"));
    return false;
}

bool runInSavepoint(const QSqlDatabase &database, const QString &name,
                    const std::function<bool()> &step)
{
    // The name is put into the text as is, because it is an identifier and cannot be bound.
    if (!execStatement(database, QStringLiteral("SAVEPOINT ") + name))
        return false;
    if (step())
        return execStatement(database, QStringLiteral("RELEASE ") + name);
    // ROLLBACK TO leaves the savepoint open, so RELEASE is still needed to end it.
    execStatement(database, QStringLiteral("ROLLBACK TO ") + name);
    execStatement(database, QStringLiteral("RELEASE ") + name);
    return false;
}

bool execStatement(const QSqlDatabase &database, const QString &statement,
                   const QVariantList &values)
{
    // Each call uses a fresh query, so its rows and inserted id are lost; use the QSqlQuery
    // overload to keep them.
    QSqlQuery query(database);
    return execStatement(query, statement, values);
}

bool execStatement(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!prepareStatement(query, statement))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return execPrepared(query);
}

bool readRows(QSqlQuery &query, const std::function<void(const QSqlQuery &)> &perRow)
{
    while (query.next())
        perRow(query);
    // next() returns false both at the end of the rows and on an error, so lastError is what tells
    // the two apart.
    if (!query.lastError().isValid())
        return true;
    noteFailedStatement("read", query.lastQuery(), query.lastError());
    return false;
}

bool execStatements(const QSqlDatabase &database, const QStringList &statements)
{
    for (const QString &statement : statements) {
        if (!execStatement(database, statement))
            return false;
    }
    return true;
}
