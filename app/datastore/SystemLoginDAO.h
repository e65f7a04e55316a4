#ifndef SYSTEMLOGINDAO_H
#define SYSTEMLOGINDAO_H

#include "DAOProtocol.h"
#include "SystemLogin.h"

#include <QStringList>

// Table SystemLogin: the users and their password hashes. insertUser works on
// the named database, every other operation on the main database.
class SystemLoginDAO : public DAOProtocol
{
public:
    SystemLoginDAO();

    // Users are never copied from an old database.
    bool importFromOldDatabase() override;
    bool createTable(const QString &databaseName) override;

    bool insertUser(const QString &userName, const QString &passwordHash,
                    const QString &databaseName);
    // The matching row; an empty user name when none matches.
    SystemLogin checkLogin(const QString &userName, const QString &passwordHash);
    QStringList userNames();
    // The name itself when such a user exists, else an empty text.
    QString findUserName(const QString &userName);
    // True also for a user name that is not in the table (nothing changes).
    bool changePassword(const QString &userName, const QString &newPasswordHash);
};

#endif // SYSTEMLOGINDAO_H
