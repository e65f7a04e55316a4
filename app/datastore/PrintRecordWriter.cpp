/*
 * Writes one ticket's print records through TicketsDetailDAO, each inside a write transaction on
 * the main database. A writer made off the application's thread first opens a TaskConnection of
 * its own and keeps it. connectionError decides whether that connection is usable before write
 * touches the database.
 */
#include "PrintRecordWriter.h"

#include "MainDatabase.h"
#include "SqlTransaction.h"
#include "TaskConnection.h"
#include "TicketsDetailDAO.h"

#include <QCoreApplication>
#include <QThread>

PrintRecordWriter::PrintRecordWriter(const QString &ticketName) : m_ticketName(ticketName)
{
    const QCoreApplication *application = QCoreApplication::instance();
    // On the application's thread, or before any application object exists, m_connection stays
    // null and the shared main connection is used.
    if (application && QThread::currentThread() != application->thread())
        m_connection = std::make_unique<TaskConnection>();
}

PrintRecordWriter::~PrintRecordWriter() = default;

bool PrintRecordWriter::write(const WIDGET_DATA &values)
{
    if (!connectionError().isEmpty())
        return false;
    return runInWriteTransaction(
        mainDatabase(), [&] { return TicketsDetailDAO().insertPrintRecord(m_ticketName, values); });
}

QString PrintRecordWriter::connectionError() const
{
    // The error is empty in three cases: no connection of its own was made, that connection is
    // open, or some task connection is current on this thread.
    if (!m_connection || m_connection->isOpen() || TaskConnection::current())
        return QString();
    return m_connection->hasFailed() ? m_connection->errorText()
                                     : QStringLiteral("the database is not open");
}
