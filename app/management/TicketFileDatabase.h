#ifndef TICKETFILEDATABASE_H
#define TICKETFILEDATABASE_H

#include "OLEDBConnection.h"
#include "QTConnection.h"
#include "SystemVersionDAO.h"
#include "TicketsDetailDAO.h"
#include "TicketsTemplateDAO.h"

#include <QString>
#include <QStringList>
#include <atomic>

// All work on ticket files: an SQLite file with the tables SystemVersion,
// TicketsTemplate and TicketsDetail that carries one template between
// installations, and the older version's Access ticket files (".S16",
// ".S17", ".S18"), which are only read.
//
// Promises: a ticket file is only ever opened read-only for reading, so a
// missing path is never created. An import reads and checks the whole file
// before it writes, then replaces and adds in one transaction of the main
// database: a file that is no ticket file, or one that would break the main
// database, changes nothing. An export never writes onto the program's own
// files and replaces its target only once the new file is complete.
//
// One instance serves one operation; it opens and closes its connections
// inside that operation.
class TicketFileDatabase
{
public:
    // Why a ticket file was refused by readFileTemplate.
    enum Fault
    {
        NoFault,
        DamagedFile,      // damaged, cut short, or not a ticket file as the program writes them
        RefusedName,      // the template's name holds a control character or a line break
        TakenName,        // a template of the name, written in another case, exists
        OversizedFile,    // larger than any ticket (TicketFileCheck::maxFileBytes)
        DuplicateControl, // two controls of one template share a name, case aside
        RefusedControl    // a control name that cannot name a column of the data tables
    };

    TicketFileDatabase(const QString &filePath, const QString &folderName,
                       const QString &ticketName);
    ~TicketFileDatabase();
    TicketFileDatabase(const TicketFileDatabase &) = delete;
    TicketFileDatabase &operator=(const TicketFileDatabase &) = delete;

    // ".S16", ".S17" and ".S18", as written (case-sensitive).
    static bool isOldTicketFile(const QString &path);

    // 0 on success, 9 on failure.
    int exportToFile();
    bool importFromFile();
    bool importFromOldFile();
    // True when the file opens and its data version is not newer than the
    // main database's; a missing version row reads as "1". A file over the
    // size bound is not opened and passes: the template read refuses it.
    bool checkFileVersion();
    // The file's template row; id -1 when the main database has no template
    // of that name. A damaged file gives a default record (empty name), a
    // refused name or control the record with id -1, and both set fault();
    // the whole file is checked here, so that the user is not asked about a
    // file that the import would refuse.
    TicketsTemplate readFileTemplate();
    // The same for an old ticket file: its last template, every template
    // and control checked.
    TicketsTemplate readOldFileTemplate();
    Fault fault() const { return m_fault; }
    // The ticket or control name that fault() is about.
    QString faultName() const { return m_faultName; }
    // The rule for ticket names from a file: none of the program's own ways
    // of naming a ticket gives one a control character or a line break.
    static bool isImportableTicketName(const QString &name);

    int exportStepCount() const { return m_tables.size(); }
    int importStepCount() const { return m_ticketName.isEmpty() ? 2 : 3; }
    // The steps done by the running export or import.
    std::atomic<int> &doneSteps() { return m_doneSteps; }

private:
    bool openFile(const QString &path, bool readOnly);
    bool openOldFile();
    void closeFile();
    void closeOldFile();
    bool writeTable(const QString &table, const TicketsTemplate &ticket);
    bool writeFile(const QString &path, const TicketsTemplate &ticket);
    bool readTicketFile(TicketsTemplate *ticket, QList<TicketsDetail> *rows);
    Fault nameFault(const QString &name, const QString &replaced);
    Fault controlsFault(const QList<TicketsDetail> &rows);
    Fault contentFault(const QList<TicketsTemplate> &templates, const QList<TicketsDetail> &rows,
                       const QString &replaced);
    TicketsTemplate checkedTemplate(const QList<TicketsTemplate> &templates,
                                    const QList<TicketsDetail> &rows);
    bool readOldTicketFile(QList<TicketsTemplate> *templates, QList<TicketsDetail> *rows);
    bool addToMainDatabase(const QList<TicketsTemplate> &templates,
                           const QList<TicketsDetail> &rows);
    TicketsTemplate withConflictId(TicketsTemplate ticket);

    SystemVersionDAO m_versionDao;
    TicketsDetailDAO m_detailDao;
    TicketsTemplateDAO m_templateDao;
    QString m_filePath;
    QTConnection m_fileConnection;
    OLEDBConnection m_oldFileConnection;
    QString m_folderName;
    QString m_ticketName;
    QStringList m_tables;
    std::atomic<int> m_doneSteps{0};
    Fault m_fault = NoFault;
    QString m_faultName;
};

// A new TicketFileDatabase for the file, the folder and the ticket; the
// caller deletes it.
TicketFileDatabase *createTicketFileDatabase(const QString &filePath, const QString &folderName,
                                             const QString &ticketName);

#endif // TICKETFILEDATABASE_H
