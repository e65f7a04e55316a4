#ifndef INFOSORTDAO_H
#define INFOSORTDAO_H

#include "DAOProtocol.h"

// Table InfoSort: created with the schema; its rows are copied and deleted
// together with their information table (InfoSummaryDAO).
class InfoSortDAO : public DAOProtocol
{
public:
    InfoSortDAO();
    ~InfoSortDAO() override = default;

    bool importFromOldDatabase() override;
    bool createTable(const QString &databaseName) override;
};

#endif // INFOSORTDAO_H
