#ifndef SYSTEMLOGINFACADE_H
#define SYSTEMLOGINFACADE_H

#include "SystemLoginDAO.h"

// The login and password dialogs' access to the users of the main database.
class SystemLoginFacade
{
public:
    SystemLoginFacade() = default;

    SystemLogin checkLogin(const QString &userName, const QString &passwordHash);
    QStringList userNames();
    QString findUserName(const QString &userName);
    bool changePassword(const QString &userName, const QString &newPasswordHash);

private:
    SystemLoginDAO m_dao;
};

#endif // SYSTEMLOGINFACADE_H
