#include "InfoSortDAO.h"

#include "InfoSort.h"
#include "SqlTransaction.h"

InfoSortDAO::InfoSortDAO() : DAOProtocol(nullptr) {}

// The older program's sort rows are not carried over.
bool InfoSortDAO::importFromOldDatabase()
{
    return false;
}

bool InfoSortDAO::createTable(const QString &databaseName)
{
    return execStatement(database(databaseName), InfoSort::createTableStatement());
}
