#ifndef SQLTRANSACTION_H
#define SQLTRANSACTION_H

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>
#include <functional>

class QSqlQuery;

// Runs step inside one transaction of database: false when the transaction
// cannot begin or the step fails (rolled back); true only after a successful
// commit (a failed commit is rolled back).
bool runInTransaction(QSqlDatabase database, const std::function<bool()> &step);

// The same, with the database's write lock taken as the transaction begins
// (waiting for it as for any lock): for a writer on a connection of its own
// beside others, which SQLite would otherwise turn away at its first write
// after a read whenever another connection is about to write.
bool runInWriteTransaction(const QSqlDatabase &database, const std::function<bool()> &step);

// Runs step inside the named savepoint, all or nothing, within a caller's
// transaction as well as outside one: false when the step fails (rolled back
// to the savepoint) or the savepoint cannot be set or released.
bool runInSavepoint(const QSqlDatabase &database, const QString &name,
                    const std::function<bool()> &step);

// Prepares and executes one statement with the values bound in order.
bool execStatement(const QSqlDatabase &database, const QString &statement,
                   const QVariantList &values = {});

// The same on a query of the caller's, which then holds the rows read and
// the id of an inserted row.
bool execStatement(QSqlQuery &query, const QString &statement, const QVariantList &values = {});

// Steps through every row the executed query holds, handing each to perRow;
// false when a step failed, so that a read cut short is never taken for all
// the rows there are.
bool readRows(QSqlQuery &query, const std::function<void(const QSqlQuery &)> &perRow);

// Executes the statements in order, each only after the one before it
// succeeded; false at the first that fails.
bool execStatements(const QSqlDatabase &database, const QStringList &statements);

#endif // SQLTRANSACTION_H
