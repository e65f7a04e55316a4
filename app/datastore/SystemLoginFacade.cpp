/*
 * Forwards each call unchanged to its own SystemLoginDAO member, so every operation here works on
 * the main database.
 */
#include "SystemLoginFacade.h"

SystemLogin SystemLoginFacade::checkLogin(const QString &userName, const QString &passwordHash)
{
    return m_dao.checkLogin(userName, passwordHash);
}

QStringList SystemLoginFacade::userNames()
{
    return m_dao.userNames();
}

QString SystemLoginFacade::findUserName(const QString &userName)
{
    return m_dao.findUserName(userName);
}

bool SystemLoginFacade::changePassword(const QString &userName, const QString &newPasswordHash)
{
    return m_dao.changePassword(userName, newPasswordHash);
}
