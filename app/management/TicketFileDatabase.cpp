#include "TicketFileDatabase.h"

#include "DataStoreHelpers.h"
#include "DataStoreSettings.h"
#include "DatabaseConnectionParam.h"
#include "DatabaseFileHelpers.h"
#include "MainDatabase.h"
#include "SqlTransaction.h"
#include "TicketFileCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QTemporaryFile>
#include <algorithm>

namespace {

const QString mainDb = mainDatabaseName();
const QString fileDb = QStringLiteral("sw");

// Decimal text as a number; anything else counts as 0.
int versionNumber(const QString &text)
{
    return text.toInt(nullptr, 10);
}

} // namespace

TicketFileDatabase::TicketFileDatabase(const QString &filePath, const QString &folderName,
                                       const QString &ticketName)
    : m_filePath(filePath), m_folderName(folderName), m_ticketName(ticketName),
      m_tables({QStringLiteral("SystemVersion"), QStringLiteral("TicketsTemplate"),
                QStringLiteral("TicketsDetail")})
{}

TicketFileDatabase::~TicketFileDatabase()
{
    closeFile();
    closeOldFile();
}

bool TicketFileDatabase::isOldTicketFile(const QString &path)
{
    return path.endsWith(QLatin1String(".S16")) || path.endsWith(QLatin1String(".S17")) ||
           path.endsWith(QLatin1String(".S18"));
}

bool TicketFileDatabase::openFile(const QString &path, bool readOnly)
{
    DatabaseConnectionParam param;
    param.databaseName = path;
    param.type = QStringLiteral("SQLite3");
    m_fileConnection.setParameters(param);
    m_fileConnection.setReadOnly(readOnly);
    m_fileConnection.open();
    if (!m_fileConnection.isOpen())
        return false;
    const QSqlDatabase file = m_fileConnection.database();
    m_versionDao.setDatabase(file);
    m_detailDao.setDatabase(file);
    m_templateDao.setDatabase(file);
    return true;
}

// Old ticket files are opened without a password and, when that fails, with
// the old format's password: a given file may accept either.
bool TicketFileDatabase::openOldFile()
{
    for (const QString &password : {QString(), DataStoreSettings::oldFilePassword()}) {
        DatabaseConnectionParam param;
        param.databaseName = m_filePath;
        param.type = QStringLiteral("Microsoft Access");
        param.password = password;
        m_oldFileConnection.setParameters(param);
        if (m_oldFileConnection.open().isEmpty() && m_oldFileConnection.isOpen()) {
            m_templateDao.setAdoConnection(m_oldFileConnection.adoConnection());
            m_detailDao.setAdoConnection(m_oldFileConnection.adoConnection());
            return true;
        }
    }
    return false;
}

// The data-access objects let go of the file before its connection closes,
// so that no handle outlives the connection.
void TicketFileDatabase::closeFile()
{
    m_versionDao.setDatabase(QSqlDatabase());
    m_detailDao.setDatabase(QSqlDatabase());
    m_templateDao.setDatabase(QSqlDatabase());
    m_fileConnection.close();
}

void TicketFileDatabase::closeOldFile()
{
    m_templateDao.setAdoConnection(nullptr);
    m_detailDao.setAdoConnection(nullptr);
    m_oldFileConnection.close();
}

bool TicketFileDatabase::writeTable(const QString &table, const TicketsTemplate &ticket)
{
    if (table == QLatin1String("SystemVersion")) {
        const SystemVersion version = m_versionDao.selectVersion(1, mainDb);
        return m_versionDao.createTable(fileDb) &&
               m_versionDao.insertVersionInTransaction(version, fileDb);
    }
    if (table == QLatin1String("TicketsTemplate")) {
        return m_templateDao.createTable(fileDb) && m_templateDao.insertTemplate(ticket, fileDb);
    }
    if (table == QLatin1String("TicketsDetail")) {
        bool read = false;
        const QList<TicketsDetail> rows = m_detailDao.detailRows(m_ticketName, mainDb, &read);
        return read && m_detailDao.createTable(fileDb) &&
               m_detailDao.insertDetailsInTransaction(rows, fileDb);
    }
    return false;
}

bool TicketFileDatabase::writeFile(const QString &path, const TicketsTemplate &ticket)
{
    bool written = openFile(path, false);
    for (int i = 0; written && i < m_tables.size(); ++i) {
        written = writeTable(m_tables.at(i), ticket);
        if (written)
            ++m_doneSteps;
    }
    closeFile();
    return written;
}

// The file is written under a temporary name in the target's folder and then
// renamed into place: the old target survives any failure, and no partial
// file remains.
int TicketFileDatabase::exportToFile()
{
    m_doneSteps = 0;
    if (isProgramFile(m_filePath))
        return 9;
    const TicketsTemplate ticket = m_templateDao.findTemplate(m_folderName, m_ticketName);
    if (ticket.id() == -1)
        return 9;
    const QString temporary = createTemporaryFileBeside(m_filePath);
    if (temporary.isEmpty())
        return 9;
    if (writeFile(temporary, ticket) && replaceFile(temporary, m_filePath))
        return 0;
    removeFileIfExists(temporary);
    return 9;
}

// The version is read only from an ordinary table; anything else reads as
// a missing table, and the template read then refuses the file. So does it
// refuse a file over the size bound, which is not opened here.
bool TicketFileDatabase::checkFileVersion()
{
    if (TicketFileCheck::exceedsFileBound(m_filePath))
        return true;
    if (!openFile(m_filePath, true)) {
        closeFile();
        return false;
    }
    const SystemVersion mine = m_versionDao.selectVersion(1, mainDb);
    const TicketFileCheck check(m_fileConnection.database());
    const bool readable =
        check.limitValueSize() && check.isPlainTable(QStringLiteral("SystemVersion"));
    const SystemVersion theirs = readable ? m_versionDao.selectVersion(1, fileDb) : SystemVersion();
    closeFile();
    return versionNumber(theirs.databaseVer()) <= versionNumber(mine.databaseVer());
}

TicketsTemplate TicketFileDatabase::withConflictId(TicketsTemplate ticket)
{
    if (!m_templateDao.templateExists(ticket.ticketName()))
        ticket.setId(-1);
    return ticket;
}

TicketsTemplate TicketFileDatabase::readFileTemplate()
{
    m_fault = NoFault;
    m_faultName.clear();
    if (TicketFileCheck::exceedsFileBound(m_filePath)) {
        m_fault = OversizedFile;
        return TicketsTemplate();
    }
    TicketsTemplate ticket;
    QList<TicketsDetail> rows;
    const bool read = openFile(m_filePath, true) && readTicketFile(&ticket, &rows);
    closeFile();
    if (!read) {
        m_fault = DamagedFile;
        return TicketsTemplate();
    }
    return checkedTemplate({ticket}, rows);
}

TicketsTemplate TicketFileDatabase::readOldFileTemplate()
{
    m_fault = NoFault;
    m_faultName.clear();
    if (TicketFileCheck::exceedsFileBound(m_filePath)) {
        m_fault = OversizedFile;
        return TicketsTemplate();
    }
    QList<TicketsTemplate> templates;
    QList<TicketsDetail> rows;
    const bool read = openOldFile() && readOldTicketFile(&templates, &rows);
    closeOldFile();
    if (!read) {
        m_fault = DamagedFile;
        return TicketsTemplate();
    }
    return checkedTemplate(templates, rows);
}

// The user is asked only about the last template's name, so the file is
// checked as an import that replaces it would check it.
TicketsTemplate TicketFileDatabase::checkedTemplate(const QList<TicketsTemplate> &templates,
                                                    const QList<TicketsDetail> &rows)
{
    TicketsTemplate ticket = templates.isEmpty() ? TicketsTemplate() : templates.last();
    m_fault = contentFault(templates, rows, ticket.ticketName());
    if (m_fault == NoFault)
        return withConflictId(ticket);
    if (m_fault == DamagedFile)
        return TicketsTemplate();
    ticket.setId(-1);
    return ticket;
}

// A ticket is named in a one-line box: no ticket of the program's own has a
// control character or a line break in its name. Any other name comes in as
// it is; names reach the database only as bound values.
bool TicketFileDatabase::isImportableTicketName(const QString &name)
{
    return !name.isEmpty() && std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    });
}

// A name that differs from a stored one only in case is taken, unless it is
// the stored one being replaced.
TicketFileDatabase::Fault TicketFileDatabase::nameFault(const QString &name,
                                                        const QString &replaced)
{
    if (!isImportableTicketName(name))
        return RefusedName;
    for (const QString &taken : m_templateDao.namesIgnoringCase(name)) {
        if (taken != replaced)
            return TakenName;
    }
    return NoFault;
}

// Controls become columns of their ticket's data tables: each name passes
// the name rule, is neither the tables' key nor one of SQLite's names of the
// row id, and is unique in its ticket regardless of case, as SQLite compares
// column names.
TicketFileDatabase::Fault TicketFileDatabase::controlsFault(const QList<TicketsDetail> &rows)
{
    static const QStringList reserved = {QStringLiteral("id"), QStringLiteral("rowid"),
                                         QStringLiteral("oid"), QStringLiteral("_rowid_")};
    QSet<QPair<QString, QString>> seen;
    for (const TicketsDetail &row : rows) {
        const QString name = row.widgetName();
        Fault fault = NoFault;
        if (validatedName(name).isEmpty() || reserved.contains(name, Qt::CaseInsensitive))
            fault = RefusedControl;
        else if (seen.contains({row.ticketName(), name.toCaseFolded()}))
            fault = DuplicateControl;
        if (fault != NoFault) {
            m_faultName = name;
            return fault;
        }
        seen.insert({row.ticketName(), name.toCaseFolded()});
    }
    return NoFault;
}

// Nothing is added unless every template has an importable name that no
// ticket but the one to replace holds in the main database (in any case) and
// that the file holds once, every control belongs to one of the templates,
// and the controls can become columns.
TicketFileDatabase::Fault TicketFileDatabase::contentFault(const QList<TicketsTemplate> &templates,
                                                           const QList<TicketsDetail> &rows,
                                                           const QString &replaced)
{
    if (templates.isEmpty())
        return DamagedFile;
    QSet<QString> names;
    QSet<QString> folded;
    for (const TicketsTemplate &ticket : templates) {
        const QString name = ticket.ticketName();
        if (name.isEmpty())
            return DamagedFile;
        const Fault fault =
            folded.contains(name.toCaseFolded()) ? TakenName : nameFault(name, replaced);
        if (fault != NoFault) {
            m_faultName = name;
            return fault;
        }
        names.insert(name);
        folded.insert(name.toCaseFolded());
    }
    for (const TicketsDetail &row : rows) {
        if (!names.contains(row.ticketName()))
            return DamagedFile;
    }
    return controlsFault(rows);
}

// Only a sound file (see TicketFileCheck) with a named template row 1 and a
// readable control table is a ticket file; a missing table must not read as
// an empty one, and every control row must belong to the template: a file
// is taken whole or not at all.
bool TicketFileDatabase::readTicketFile(TicketsTemplate *ticket, QList<TicketsDetail> *rows)
{
    const TicketFileCheck check(m_fileConnection.database());
    if (!check.isSound())
        return false;
    *ticket = m_templateDao.selectTemplateById(1, fileDb);
    ticket->setFolderName(m_folderName);
    bool read = false;
    *rows = m_detailDao.detailRows(ticket->ticketName(), fileDb, &read);
    return read && !ticket->ticketName().isEmpty() &&
           rows->size() == check.rowCount(QStringLiteral("TicketsDetail"));
}

bool TicketFileDatabase::readOldTicketFile(QList<TicketsTemplate> *templates,
                                           QList<TicketsDetail> *rows)
{
    const bool templatesRead = m_templateDao.readOldTemplates([&](TicketsTemplate &ticket) {
        ticket.setFolderName(m_folderName);
        m_templateDao.sanitizeFormula(ticket);
        templates->append(ticket);
    });
    return templatesRead &&
           m_detailDao.readOldDetails([&](const TicketsDetail &row) { rows->append(row); });
}

// One transaction: the ticket to replace goes only together with the
// arrival of the new templates, their data tables and control rows.
bool TicketFileDatabase::addToMainDatabase(const QList<TicketsTemplate> &templates,
                                           const QList<TicketsDetail> &rows)
{
    return runInTransaction(m_templateDao.database(mainDb), [&] {
        if (!m_ticketName.isEmpty()) {
            if (!m_templateDao.deleteRowsAndDataTables(m_ticketName))
                return false;
            ++m_doneSteps;
        }
        for (const TicketsTemplate &ticket : templates) {
            int id = -1;
            if (!m_templateDao.insertTemplateRow(ticket, mainDb, &id) ||
                !m_templateDao.createDataTables(id, mainDb))
                return false;
        }
        ++m_doneSteps;
        for (const TicketsTemplate &ticket : templates) {
            QList<TicketsDetail> own;
            for (const TicketsDetail &row : rows) {
                if (row.ticketName() == ticket.ticketName())
                    own << row;
            }
            if (!m_detailDao.insertDetailsWithDataColumns(own, mainDb))
                return false;
        }
        ++m_doneSteps;
        return true;
    });
}

bool TicketFileDatabase::importFromFile()
{
    m_doneSteps = 0;
    TicketsTemplate ticket;
    QList<TicketsDetail> rows;
    const bool read = !TicketFileCheck::exceedsFileBound(m_filePath) &&
                      openFile(m_filePath, true) && readTicketFile(&ticket, &rows);
    closeFile();
    return read && contentFault({ticket}, rows, m_ticketName) == NoFault &&
           addToMainDatabase({ticket}, rows);
}

// The temporary database receives nothing here; the import goes on only when
// it opens, as the older version's import did.
bool TicketFileDatabase::importFromOldFile()
{
    m_doneSteps = 0;
    const bool temporaryOpen =
        openFile(appDirPath + QStringLiteral("/") + QStringLiteral("SWDB_TMP.ac1"), false);
    closeFile();
    if (!temporaryOpen)
        return false;
    QList<TicketsTemplate> templates;
    QList<TicketsDetail> rows;
    const bool read = !TicketFileCheck::exceedsFileBound(m_filePath) && openOldFile() &&
                      readOldTicketFile(&templates, &rows);
    closeOldFile();
    return read && contentFault(templates, rows, m_ticketName) == NoFault &&
           addToMainDatabase(templates, rows);
}

TicketFileDatabase *createTicketFileDatabase(const QString &filePath, const QString &folderName,
                                             const QString &ticketName)
{
    return new TicketFileDatabase(filePath, folderName, ticketName);
}
