/*
 * Holds one SystemVersion row as plain values with getters and setters. A default-constructed
 * record already carries id 1, the version texts "02", "03" and "01", and database version "1".
 * SystemVersionDAO::selectVersion returns such a record unchanged when it reads no row.
 */
#ifndef SYSTEMVERSION_H
#define SYSTEMVERSION_H

#include <QString>

// The version row of a database. A new record holds the program's own
// version with id 1.
class SystemVersion
{
public:
    SystemVersion() = default;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    QString majorVer() const { return m_majorVer; }
    void setMajorVer(const QString &value) { m_majorVer = value; }
    QString minorVer() const { return m_minorVer; }
    void setMinorVer(const QString &value) { m_minorVer = value; }
    QString revisedVer() const { return m_revisedVer; }
    void setRevisedVer(const QString &value) { m_revisedVer = value; }
    QString databaseVer() const { return m_databaseVer; }
    void setDatabaseVer(const QString &value) { m_databaseVer = value; }

private:
    // In an empty table, AUTOINCREMENT gives the first inserted row id 1, which matches this
    // default.
    int m_id = 1;
    QString m_majorVer = QStringLiteral("02");
    QString m_minorVer = QStringLiteral("03");
    QString m_revisedVer = QStringLiteral("01");
    QString m_databaseVer = QStringLiteral("1");
};

#endif // SYSTEMVERSION_H
