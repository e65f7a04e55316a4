#include "MainDatabase.h"

#include "DataStoreHelpers.h"
#include "DatabaseConnectionParam.h"
#include "TaskConnection.h"

#include <QCoreApplication>
#include <QThread>

QString appDirPath;
QTConnection mainConnection;

QString openMainDatabase()
{
    DatabaseConnectionParam param;
    param.databaseName = appDirPath + QStringLiteral("/") + mainDatabaseName();
    param.type = QStringLiteral("SQLite3");
    mainConnection.setParameters(param);
    return mainConnection.open();
}

void closeMainDatabase()
{
    mainConnection.close();
}

QSqlDatabase mainDatabase()
{
    if (QTConnection *own = TaskConnection::current())
        return own->database();
    // Off the GUI thread only a task's own connection may be used: without
    // one the caller gets none, so its statements fail instead of sharing
    // the GUI thread's connection.
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread())
        return QSqlDatabase();
    return mainConnection.database();
}
