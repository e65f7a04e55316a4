#ifndef TICKETFILEHANDLERUNNABLE_H
#define TICKETFILEHANDLERUNNABLE_H

#include "RunnablePrototype.h"

#include <QString>

class TicketFileDatabase;

// The background task that writes a ticket file (mode 1) or imports one
// (mode 0) through a TicketFileDatabase, while a wait dialog shows its steps.
// For an export the folder and ticket name the ticket to write; for an import
// the folder is the target and the ticket the one to replace (empty: none).
class TicketFileHandleRunnable : public RunnablePrototype
{
public:
    TicketFileHandleRunnable(const QString &filePath, const QString &folderName,
                             const QString &ticketName, int mode);

protected:
    void work() override;

private:
    bool runOperation(TicketFileDatabase &file);

    QString m_filePath;
    QString m_folderName;
    QString m_ticketName;
    int m_mode;
};

#endif // TICKETFILEHANDLERUNNABLE_H
