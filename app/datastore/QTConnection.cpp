/*
 * Opens a Qt SQL database from the inherited parameters (type, hostName, port, databaseName,
 * userName, password) under a connection name unique to each object. It maps the type to a Qt
 * driver and to that driver's connect options. open either reuses the name already registered or
 * registers it, then applies the parameters and opens. The destructor closes the database and
 * removes the name from Qt's registry. The schema queries answer empty through this connection.
 */
#include "QTConnection.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSqlError>

namespace {

QString nextConnectionName()
{
    // The counter is shared by all threads, and the atomic fetch-and-add keeps two objects made at
    // once from getting the same number. The counter starts at 0 and 1 is added, so the first name
    // is "SwConnection-1".
    static QAtomicInt counter;
    return QStringLiteral("SwConnection-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

QString driverOf(const QString &type)
{
    if (type == QLatin1String("MySQL"))
        return QStringLiteral("QMYSQL");
    if (type == QLatin1String("ODBC"))
        return QStringLiteral("QODBC3");
    if (type == QLatin1String("SQLite3"))
        return QStringLiteral("QSQLITE");
    return QString();
}

QString connectOptionsOf(const QString &type)
{
    if (type == QLatin1String("MySQL"))
        return QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=3");
    if (type == QLatin1String("ODBC"))
        return QStringLiteral("SQL_ATTR_CONNECTION_TIMEOUT=3");
    if (type == QLatin1String("SQLite3"))
        return QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000");
    return QString();
}

} // namespace

QTConnection::QTConnection(QObject *parent)
    : DatabaseConnection(parent), m_connectionName(nextConnectionName())
{
    // Touching Qt's connection registry here makes it outlive a QTConnection
    // with static storage duration (the main connection), whose destructor
    // still needs it.
    QSqlDatabase::contains(m_connectionName);
}

QTConnection::~QTConnection()
{
    if (m_sqlDatabase.isOpen())
        m_sqlDatabase.close();
    // The handle is dropped before removeDatabase, because Qt warns when a connection is removed
    // while still in use.
    m_sqlDatabase = QSqlDatabase();
    // At static destruction the SQL plug-ins may already be gone; the process
    // ends anyway, so the registry is left alone then.
    if (QCoreApplication::instance() && QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

void QTConnection::setConnectionName(const QString &name)
{
    m_connectionName = name;
}

QString QTConnection::open()
{
    if (QSqlDatabase::contains(m_connectionName)) {
        // Reuse the registered connection, but only open it once it holds the
        // new parameters.
        m_sqlDatabase = QSqlDatabase::database(m_connectionName, false);
        if (m_sqlDatabase.isOpen())
            m_sqlDatabase.close();
    } else {
        m_sqlDatabase = QSqlDatabase::addDatabase(driverOf(type), m_connectionName);
    }
    QString options = connectOptionsOf(type);
    // ";" is Qt's separator between options. For any other type the read-only flag has no effect.
    if (m_readOnly && type == QLatin1String("SQLite3"))
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    m_sqlDatabase.setConnectOptions(options);
    m_sqlDatabase.setHostName(hostName);
    m_sqlDatabase.setPort(port);
    m_sqlDatabase.setDatabaseName(databaseName);
    m_sqlDatabase.setUserName(userName);
    m_sqlDatabase.setPassword(password);
    if (!m_sqlDatabase.open()) {
        const QSqlError error = m_sqlDatabase.lastError();
        // The driver's own message is preferred; Qt's generic text is used only when the driver
        // gave none.
        return error.databaseText().isEmpty() ? error.text() : error.databaseText();
    }
    opened = true;
    return QString();
}

void QTConnection::close()
{
    if (m_sqlDatabase.isOpen() || m_sqlDatabase.isValid())
        m_sqlDatabase.close();
    resetParameters();
}

QStringList QTConnection::columns(const QString &)
{
    return QStringList();
}

QStringList QTConnection::tables()
{
    return QStringList();
}

int QTConnection::rowCount(const QString &)
{
    return 0;
}

QStringList QTConnection::columnValues(const QString &, const QString &)
{
    return QStringList();
}

QSqlDatabase QTConnection::database() const
{
    return m_sqlDatabase;
}
