#ifndef SYSTEMLOGIN_H
#define SYSTEMLOGIN_H

#include <QString>

// One row of table SystemLogin: a user name and the stored password hash
// (the text of hashPassword, never a clear password).
class SystemLogin
{
public:
    SystemLogin() = default;

    QString userName() const { return m_userName; }
    void setUserName(const QString &value) { m_userName = value; }
    QString password() const { return m_password; }
    void setPassword(const QString &value) { m_password = value; }

private:
    QString m_userName;
    QString m_password;
};

#endif // SYSTEMLOGIN_H
