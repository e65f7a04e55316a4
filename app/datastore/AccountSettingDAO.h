#ifndef ACCOUNTSETTINGDAO_H
#define ACCOUNTSETTINGDAO_H

#include "DAOProtocol.h"

// Table AccountSetting: created empty, never read or written.
class AccountSettingDAO : public DAOProtocol
{
public:
    AccountSettingDAO();

    bool importFromOldDatabase() override;
    bool createTable(const QString &databaseName) override;
};

#endif // ACCOUNTSETTINGDAO_H
