#ifndef DATABASECONNECTION_H
#define DATABASECONNECTION_H

#include "DatabaseConnectionParam.h"

#include <QObject>
#include <QStringList>

// Common base of every connection the program opens: holds the parameters and
// the opened flag. Concrete connections are QTConnection and OLEDBConnection.
class DatabaseConnection : public QObject
{
    Q_OBJECT

public:
    explicit DatabaseConnection(QObject *parent = nullptr);
    ~DatabaseConnection() override = default;

    virtual QString open() = 0;
    virtual void close() = 0;
    virtual QStringList columns(const QString &table) = 0;
    virtual QStringList tables() = 0;
    virtual int rowCount(const QString &table) = 0;
    virtual QStringList columnValues(const QString &table, const QString &column) = 0;

    void setParameters(const DatabaseConnectionParam &param);
    DatabaseConnectionParam parameters() const;
    void resetParameters();
    bool isOpen() const { return opened; }

protected:
    QString databaseName;
    QString type;
    QString userName;
    QString password;
    QString hostName;
    qint32 port = -1;
    bool integratedSecurity = true;
    quint16 reservedFlag = 0;
    QString reservedText;
    bool opened = false;
};

#endif // DATABASECONNECTION_H
