#ifndef OUTSIDELOCK_H
#define OUTSIDELOCK_H

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Another program holding a database file with BEGIN EXCLUSIVE: a connection
// of its own (SQLite locks it against the program's connections as it would
// another process), so nobody else reads or writes the file until release().
class OutsideLock
{
public:
    explicit OutsideLock(const QString &databasePath)
        : m_name(QStringLiteral("outside-lock-%1").arg(quintptr(this)))
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        database.setDatabaseName(databasePath);
        held = database.open() && QSqlQuery(database).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~OutsideLock()
    {
        release();
        QSqlDatabase::removeDatabase(m_name);
    }
    OutsideLock(const OutsideLock &) = delete;
    OutsideLock &operator=(const OutsideLock &) = delete;

    void release()
    {
        if (!QSqlDatabase::contains(m_name))
            return;
        {
            QSqlDatabase database = QSqlDatabase::database(m_name, false);
            if (held)
                QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
            database.close();
        }
        held = false;
    }

    bool held = false;

private:
    QString m_name;
};

#endif // OUTSIDELOCK_H
