#ifndef DATABASECONNECTIONPARAM_H
#define DATABASECONNECTIONPARAM_H

#include <QString>

// The parameters of one database connection, copied by value.
struct DatabaseConnectionParam
{
    QString databaseName; // file path, ODBC connection string or catalogue
    QString type;         // "SQLite3", "MySQL", "ODBC", "Microsoft Access", ...
    QString userName;
    QString password;
    QString hostName;
    qint32 port = -1; // -1 leaves the driver's default
    bool integratedSecurity = true;
    quint16 reservedFlag = 0;
    QString reservedText;
};

#endif // DATABASECONNECTIONPARAM_H
