#ifndef SYSTEMVERSIONDAO_H
#define SYSTEMVERSIONDAO_H

#include "DAOProtocol.h"
#include "SystemVersion.h"

// Table SystemVersion: the version row of the main database and of ticket files.
class SystemVersionDAO : public DAOProtocol
{
public:
    SystemVersionDAO();

    bool importFromOldDatabase() override;
    bool createTable(const QString &databaseName) override;

    // The row with that id; the program's own version when there is none.
    SystemVersion selectVersion(int id, const QString &databaseName);
    // True when a row with that id exists.
    bool hasVersion(int id, const QString &databaseName);
    bool insertVersion(const SystemVersion &version, const QString &databaseName);
    bool insertVersionInTransaction(const SystemVersion &version, const QString &databaseName);
    bool updateVersion(const SystemVersion &version, const QString &databaseName);
    bool updateVersionInTransaction(const SystemVersion &version, const QString &databaseName);
};

#endif // SYSTEMVERSIONDAO_H
