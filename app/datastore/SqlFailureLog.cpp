/*
 * Logs failed statements under the data store's category and keeps the last error in a
 * thread_local, so each thread reports only its own failure. The prepare, exec and execBatch
 * wrappers feed it on every failure. isHeldByAnotherConnection classifies an error as SQLite busy
 * or locked, by numeric code first and by driver text otherwise.
 */
#include "SqlFailureLog.h"

#include <QSqlQuery>

Q_LOGGING_CATEGORY(lcDataStore, "slipwright.datastore")

namespace {

// Each thread has its own copy, so a failure on one thread never shows up as another thread's
// reason.
thread_local QSqlError threadFailure;

// SQLite's primary result codes for a database held by another connection.
const int sqliteBusy = 5;
const int sqliteLocked = 6;

QString driverTextOf(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

} // namespace

void noteFailedStatement(const char *operation, const QString &statement, const QSqlError &error)
{
    const QString driverText = driverTextOf(error);
    qCWarning(lcDataStore).noquote() << operation << "failed:" << statement << "--" << driverText;
    threadFailure = error;
}

QSqlError lastFailure()
{
    return threadFailure;
}

void clearLastFailure()
{
    threadFailure = QSqlError();
}

QString lastFailureText()
{
    return threadFailure.isValid() ? driverTextOf(threadFailure).trimmed() : QString();
}

bool isHeldByAnotherConnection(const QSqlError &error)
{
    if (!error.isValid())
        return false;
    bool numeric = false;
    // Extended result codes keep the primary code in their low byte.
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (numeric && (code == sqliteBusy || code == sqliteLocked))
        return true;
    // This is the fallback for drivers that report no usable numeric code.
    return error.databaseText().contains(QLatin1String("database is locked")) ||
           error.databaseText().contains(QLatin1String("database table is locked"));
}

bool prepareStatement(QSqlQuery &query, const QString &statement)
{
    if (query.prepare(statement))
        return true;
    noteFailedStatement("prepare", statement, query.lastError());
    return false;
}

bool execPrepared(QSqlQuery &query)
{
    if (query.exec())
        return true;
    noteFailedStatement("execute", query.lastQuery(), query.lastError());
    return false;
}

bool execPreparedBatch(QSqlQuery &query)
{
    if (query.execBatch())
        return true;
    noteFailedStatement("execute batch", query.lastQuery(), query.lastError());
    return false;
}
