#ifndef QTCONNECTION_H
#define QTCONNECTION_H

#include "DatabaseConnection.h"

#include <QSqlDatabase>

// A connection through a Qt SQL driver ("SQLite3", "MySQL", "ODBC"). Every
// object registers its Qt SQL connection under a name of its own, so that two
// connections open at the same time never share a database; the name is
// removed from Qt's registry when the object is destroyed.
class QTConnection : public DatabaseConnection
{
    Q_OBJECT

public:
    explicit QTConnection(QObject *parent = nullptr);
    ~QTConnection() override;

    void setConnectionName(const QString &name);
    QString connectionName() const { return m_connectionName; }
    // An SQLite file opened read-only is never created when it is missing and
    // never written. Takes effect at the next open().
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    QString open() override;
    void close() override;
    QStringList columns(const QString &table) override;
    QStringList tables() override;
    int rowCount(const QString &table) override;
    QStringList columnValues(const QString &table, const QString &column) override;
    virtual QSqlDatabase database() const;

private:
    QSqlDatabase m_sqlDatabase;
    QString m_connectionName;
    bool m_readOnly = false;
};

#endif // QTCONNECTION_H
