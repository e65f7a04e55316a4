/*
 * Copies a connection's parameters between its own fields and a DatabaseConnectionParam value, in
 * both directions. resetParameters goes back to the struct's defaults (port -1, integrated
 * security on) and clears the opened flag without calling close.
 */
#include "DatabaseConnection.h"

DatabaseConnection::DatabaseConnection(QObject *parent) : QObject(parent) {}

void DatabaseConnection::setParameters(const DatabaseConnectionParam &param)
{
    // A field added to DatabaseConnectionParam must be copied here and in parameters() too, or it
    // is dropped on the way.
    databaseName = param.databaseName;
    type = param.type;
    userName = param.userName;
    password = param.password;
    hostName = param.hostName;
    port = param.port;
    integratedSecurity = param.integratedSecurity;
    reservedFlag = param.reservedFlag;
    reservedText = param.reservedText;
}

DatabaseConnectionParam DatabaseConnection::parameters() const
{
    DatabaseConnectionParam param;
    param.databaseName = databaseName;
    param.type = type;
    param.userName = userName;
    param.password = password;
    param.hostName = hostName;
    param.port = port;
    param.integratedSecurity = integratedSecurity;
    param.reservedFlag = reservedFlag;
    param.reservedText = reservedText;
    return param;
}

void DatabaseConnection::resetParameters()
{
    setParameters(DatabaseConnectionParam());
    opened = false;
}
