#include "MainDatabase.h"

#include "DataStoreHelpers.h"
#include "DatabaseConnectionParam.h"
#include "TaskConnection.h"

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
    return mainConnection.database();
}
