#ifndef PRINTRECORDWRITER_H
#define PRINTRECORDWRITER_H

#include "WidgetData.h"

#include <QString>
#include <memory>

class TaskConnection;

// Stores the print records of one ticket, one after another, on the thread
// that made the writer: each record in a transaction of its own, on disk
// before write answers true, so that a record answered as stored survives
// the program being killed the moment after. Off the GUI thread the writer
// holds a connection of its own to the main database for as long as it
// lives, and so must be destroyed on the thread that made it.
class PrintRecordWriter
{
public:
    explicit PrintRecordWriter(const QString &ticketName);
    ~PrintRecordWriter();
    PrintRecordWriter(const PrintRecordWriter &) = delete;
    PrintRecordWriter &operator=(const PrintRecordWriter &) = delete;

    QString ticketName() const { return m_ticketName; }
    // One new row of the ticket's print-record table; false when it was not
    // stored (nothing of it is).
    bool write(const WIDGET_DATA &values);
    // Why the writer has no database to write to; empty when it has one.
    QString connectionError() const;

private:
    QString m_ticketName;
    std::unique_ptr<TaskConnection> m_connection;
};

#endif // PRINTRECORDWRITER_H
