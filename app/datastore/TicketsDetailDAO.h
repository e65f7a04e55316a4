#ifndef TICKETSDETAILDAO_H
#define TICKETSDETAILDAO_H

#include "DAOProtocol.h"

// Table TicketsDetail: the control-object rows of the templates.
class TicketsDetailDAO : public DAOProtocol
{
public:
    TicketsDetailDAO();

    bool importFromOldDatabase() override;
    bool createTable(const QString &databaseName) override;
};

#endif // TICKETSDETAILDAO_H
