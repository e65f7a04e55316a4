#ifndef SQLFAILURELOG_H
#define SQLFAILURELOG_H

#include <QLoggingCategory>
#include <QSqlError>
#include <QString>

class QSqlQuery;

// The data store's log: every statement that fails is written here with what
// was being done, the statement and the driver's own text.
Q_DECLARE_LOGGING_CATEGORY(lcDataStore)

// Logs a failed statement and keeps its error as the calling thread's last
// failure, so that whoever reports the failed operation can tell why.
void noteFailedStatement(const char *operation, const QString &statement, const QSqlError &error);

// The error of the last statement that failed on the calling thread since
// clearLastFailure(); invalid when none failed. Every transaction of the data
// store clears it when it begins.
QSqlError lastFailure();
void clearLastFailure();
// The driver's own text of lastFailure() ("attempt to write a readonly
// database"), fit to show as the reason of a failed operation; empty when
// none failed.
QString lastFailureText();

// True when the error says that another connection (as a rule another
// process) holds the database locked: SQLite's "busy" and "locked" results.
bool isHeldByAnotherConnection(const QSqlError &error);

// QSqlQuery::prepare, exec and execBatch that log a failure.
bool prepareStatement(QSqlQuery &query, const QString &statement);
bool execPrepared(QSqlQuery &query);
bool execPreparedBatch(QSqlQuery &query);

#endif // SQLFAILURELOG_H
