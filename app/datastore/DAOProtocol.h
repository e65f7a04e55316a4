#ifndef DAOPROTOCOL_H
#define DAOPROTOCOL_H

#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

class LegacySource;

// Base of every data-access object. A call names the database it works on:
// "SWDB_TMP.ac1", "sw" and "abk" select the object's own database, every other
// name the main database. The legacy source is the old Access file or
// workbook that an import reads; it is not owned.
class DAOProtocol : public QObject
{
    Q_OBJECT

public:
    explicit DAOProtocol(QObject *parent = nullptr);

    virtual bool importFromOldDatabase() = 0;
    virtual bool createTable(const QString &databaseName) = 0;

    LegacySource *adoConnection() const { return m_adoConnection; }
    void setAdoConnection(LegacySource *connection);
    QSqlDatabase ownDatabase() const { return m_ownDatabase; }
    void setDatabase(const QSqlDatabase &database);
    void setAdoConnectionAndDatabase(LegacySource *connection, const QSqlDatabase &database);
    QSqlDatabase database(const QString &databaseName) const;
    QString lastError() const { return m_lastError; }

    static QString buildAdoSql(int kind, const QString &table, const QStringList &columns,
                               const QHash<QString, QVariant> &conditions);
    static void releaseAxObject(QObject *object);

public slots:
    void onAxObjException(int code, const QString &source, const QString &description,
                          const QString &help);

private:
    LegacySource *m_adoConnection = nullptr;
    QSqlDatabase m_ownDatabase;
    QString m_lastError;
};

#endif // DAOPROTOCOL_H
