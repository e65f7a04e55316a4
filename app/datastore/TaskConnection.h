#ifndef TASKCONNECTION_H
#define TASKCONNECTION_H

#include <QString>

#include <memory>

class QTConnection;

// A background task's own connection to the main database. Made on the
// task's thread when the task starts and destroyed there when its work ends;
// while it lives, mainDatabase() on that thread gives it, so data-access
// objects work unchanged inside a task and never touch mainConnection from
// another thread. Opened only while the main database is open, on the same
// file.
class TaskConnection
{
public:
    TaskConnection();
    ~TaskConnection();
    TaskConnection(const TaskConnection &) = delete;
    TaskConnection &operator=(const TaskConnection &) = delete;

    bool isOpen() const;
    // True when the main database is open but this connection to it could
    // not be opened: the task has no database to work on.
    bool hasFailed() const { return !m_error.isEmpty(); }
    // The driver's text when the open failed.
    QString errorText() const { return m_error; }

    // The open task connection of the calling thread, or null.
    static QTConnection *current();

private:
    std::unique_ptr<QTConnection> m_connection;
    QString m_error;
};

#endif // TASKCONNECTION_H
