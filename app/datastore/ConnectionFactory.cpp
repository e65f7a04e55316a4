#include "ConnectionFactory.h"

#include "QTConnection.h"

DatabaseConnection *createDatabaseConnection(const QString &type)
{
    if (type == QLatin1String("MySQL") || type == QLatin1String("ODBC") ||
        type == QLatin1String("SQLite3"))
        return new QTConnection();
    // The connection to Access files and workbooks is added with its backend.
    return nullptr;
}
