#include "TicketsDetailDAO.h"

#include "SqlTransaction.h"
#include "TicketsDetail.h"

TicketsDetailDAO::TicketsDetailDAO() : DAOProtocol(nullptr) {}

bool TicketsDetailDAO::importFromOldDatabase()
{
    return false;
}

bool TicketsDetailDAO::createTable(const QString &databaseName)
{
    return execStatement(database(databaseName), TicketsDetail::createTableStatement());
}
