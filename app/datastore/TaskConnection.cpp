/*
 * Gives a background thread its own SQLite connection to the file the main connection has open,
 * and registers it in a thread-local pointer that current() returns. Only the first TaskConnection
 * on a thread, made while the main database is open, opens one. A second one on that thread, or
 * one made while the main database is closed, stays empty without an error, so both isOpen and
 * hasFailed are false for it.
 */
#include "TaskConnection.h"

#include "DatabaseConnectionParam.h"
#include "MainDatabase.h"
#include "QTConnection.h"
#include "SqlFailureLog.h"

namespace {
thread_local QTConnection *threadConnection = nullptr;
}

TaskConnection::TaskConnection()
{
    // The GUI thread waits in the wait dialog while a task runs, so the main
    // connection's parameters do not change under this read.
    if (!mainConnection.isOpen() || threadConnection)
        return;
    DatabaseConnectionParam param;
    param.databaseName = mainConnection.parameters().databaseName;
    param.type = QStringLiteral("SQLite3");
    m_connection = std::make_unique<QTConnection>();
    m_connection->setParameters(param);
    m_error = m_connection->open();
    if (m_error.isEmpty() && !m_connection->database().isOpen())
        m_error = QStringLiteral("the database cannot be opened");
    if (m_error.isEmpty()) {
        threadConnection = m_connection.get();
        return;
    }
    qCWarning(lcDataStore).noquote()
        << "open of a task's connection to" << param.databaseName << "failed:" << m_error;
    m_connection.reset();
}

TaskConnection::~TaskConnection()
{
    // An empty nested object owns no connection, so it must not unregister the outer one that is
    // still in use.
    if (m_connection && threadConnection == m_connection.get())
        threadConnection = nullptr;
}

bool TaskConnection::isOpen() const
{
    return m_connection != nullptr;
}

QTConnection *TaskConnection::current()
{
    return threadConnection;
}
