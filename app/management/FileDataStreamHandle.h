#ifndef FILEDATASTREAMHANDLE_H
#define FILEDATASTREAMHANDLE_H

#include "TicketsTemplate.h"

#include <QObject>
#include <QPair>
#include <QString>

class TicketFileHandleRunnable;

// The export and import commands of ticket files: asks for the file, checks
// it and runs the work as a background task behind a wait dialog. Shows no
// message; the caller reports the results. An import calls selectImportFile,
// filePath, readFileTemplate and then importTicket, the latter with the
// conflicting name once the user agreed to replace that ticket.
class FileDataStreamHandle : public QObject
{
    Q_OBJECT

public:
    explicit FileDataStreamHandle(QObject *parent = nullptr);

    // True when the file was written; false when the user cancelled or the
    // export failed.
    bool exportTicket(const QString &folderName, const QString &ticketName);
    // Keeps the chosen path (also when its data version is refused) and
    // returns whether it may be imported; false with an unchanged path when
    // the user cancelled.
    bool selectImportFile();
    QString filePath() const { return m_filePath; }
    // The chosen file's template; id -1 when no template of its name exists.
    // A refused file sets fileFault() (see TicketFileDatabase).
    TicketsTemplate readFileTemplate();
    // Why readFileTemplate refused the file (a TicketFileDatabase::Fault),
    // and the ticket or control name it is about.
    int fileFault() const { return m_fileFault; }
    QString faultName() const { return m_faultName; }
    // What replacing the stored ticket of this name deletes: the number of
    // its print records and of its batch rows.
    static QPair<int, int> replacedRowCounts(const QString &ticketName);
    bool importTicket(const QString &folderName, const QString &ticketName);

private:
    static bool runTask(TicketFileHandleRunnable *task);

    QString m_filePath;
    int m_fileFault = 0;
    QString m_faultName;
};

#endif // FILEDATASTREAMHANDLE_H
