#ifndef CONNECTIONFACTORY_H
#define CONNECTIONFACTORY_H

#include <QString>

class DatabaseConnection;

// Makes a new connection without parent for a type text (compared exactly):
// "MySQL", "ODBC" and "SQLite3" give a QTConnection, every other text the
// connection to outside files. The caller owns the object.
DatabaseConnection *createDatabaseConnection(const QString &type);

#endif // CONNECTIONFACTORY_H
