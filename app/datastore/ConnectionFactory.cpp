/*
 * Maps a type text to a new connection: the three Qt-driver types give QTConnection, anything
 * else, an empty text included, gives OLEDBConnection.
 */
#include "ConnectionFactory.h"

#include "OLEDBConnection.h"
#include "QTConnection.h"

DatabaseConnection *createDatabaseConnection(const QString &type)
{
    if (type == QLatin1String("MySQL") || type == QLatin1String("ODBC") ||
        type == QLatin1String("SQLite3"))
        return new QTConnection();
    return new OLEDBConnection();
}
