#ifndef SQLTRANSACTION_H
#define SQLTRANSACTION_H

#include <QSqlDatabase>
#include <functional>

// Runs step inside one transaction of database: false when the transaction
// cannot begin or the step fails (rolled back); true only after a successful
// commit (a failed commit is rolled back).
bool runInTransaction(QSqlDatabase database, const std::function<bool()> &step);

// Prepares and executes one statement without bound values.
bool execStatement(const QSqlDatabase &database, const QString &statement);

#endif // SQLTRANSACTION_H
