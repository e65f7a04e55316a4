#include "OldDatabaseImporter.h"

#include "AccountSettingDAO.h"
#include "DataStoreHelpers.h"
#include "DataStoreSettings.h"
#include "DatabaseConnectionParam.h"
#include "DatabaseFileHelpers.h"
#include "FolderOrderDAO.h"
#include "InfoSortDAO.h"
#include "InfoSummaryDAO.h"
#include "MainDatabase.h"
#include "OLEDBConnection.h"
#include "QTConnection.h"
#include "SqlTransaction.h"
#include "SystemLoginDAO.h"
#include "SystemVersionDAO.h"
#include "TicketsDetailDAO.h"
#include "TicketsTemplateDAO.h"

#include <QFile>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <functional>

namespace {

const QString tempDb = QStringLiteral("SWDB_TMP.ac1");
const int copyRowsMode = 5;

QString appFile(const QString &name)
{
    return appDirPath + QStringLiteral("/") + name;
}

// The main connection is only ever used on the thread that owns it; from the
// import task's thread the work is handed over and waited for.
void onMainConnectionThread(const std::function<void()> &work)
{
    if (QThread::currentThread() == mainConnection.thread())
        work();
    else
        QMetaObject::invokeMethod(&mainConnection, work, Qt::BlockingQueuedConnection);
}

} // namespace

OldDatabaseImporter::OldDatabaseImporter(const int &mode)
    : m_mode(mode), m_destination(std::make_unique<QTConnection>()),
      m_source(std::make_unique<OLEDBConnection>())
{
    buildTablePairs();
}

OldDatabaseImporter::~OldDatabaseImporter() = default;

void OldDatabaseImporter::buildTablePairs()
{
    m_tablePairs = {
        {QStringLiteral("SystemVersion"), QString()},
        {QStringLiteral("AccountSetting"), QString()},
        {QStringLiteral("SystemLogin"), QStringLiteral("系统登陆表")},
        {QStringLiteral("FolderOrder"), QStringLiteral("票据种类表")},
        {QStringLiteral("TicketsTemplate"), QStringLiteral("票据模板表")},
        {QStringLiteral("TicketsDetail"), QStringLiteral("模板明细表")},
        {QStringLiteral("InfoSummary"), QStringLiteral("资料总表")},
        {QStringLiteral("InfoSort"), QStringLiteral("资料排序")},
    };
}

int OldDatabaseImporter::tableCount() const
{
    return m_tablePairs.size();
}

std::atomic<int> *OldDatabaseImporter::progressCounter()
{
    return &m_count;
}

QString OldDatabaseImporter::currentTable() const
{
    QMutexLocker locker(&m_currentTableLock);
    return m_currentTable;
}

void OldDatabaseImporter::setCurrentTable(const QString &table)
{
    QMutexLocker locker(&m_currentTableLock);
    m_currentTable = table;
}

bool OldDatabaseImporter::run(const QString &oldFilePath)
{
    bool ok = open(oldFilePath);
    if (ok)
        ok = importTables();
    // Both connections are closed before any file is exchanged.
    closeConnections();
    if (!ok)
        return false;
    return replaceMainDatabase();
}

bool OldDatabaseImporter::open(const QString &oldFilePath)
{
    beforeDatabaseFileAccess();
    DatabaseConnectionParam destination;
    destination.databaseName = appFile(tempDb);
    destination.type = QStringLiteral("SQLite3");
    m_destination->setParameters(destination);
    if (!removeFileIfExists(destination.databaseName)) {
        m_destination->close();
        return false;
    }
    m_destination->open();
    // The new file only counts once it is complete and written to the disk
    // (replaceMainDatabase), so its many commits need not each wait for the
    // disk, which would set the pace of the whole import, nor write and
    // delete a journal file each: a failed step still rolls back from the
    // journal kept in memory, and a file left half-written is never used.
    if (!m_destination->isOpen() ||
        !execStatement(m_destination->database(), QStringLiteral("PRAGMA synchronous = OFF")) ||
        !execStatement(m_destination->database(), QStringLiteral("PRAGMA journal_mode = MEMORY")))
        return false;

    DatabaseConnectionParam source;
    source.databaseName = oldFilePath;
    source.type = QStringLiteral("Microsoft Access");
    source.password = DataStoreSettings::oldFilePassword();
    m_source->setParameters(source);
    if (!QFile::exists(oldFilePath))
        return false;
    m_source->open();
    return m_source->isOpen();
}

bool OldDatabaseImporter::importTables()
{
    if (m_tablePairs.isEmpty())
        return false;
    for (const auto &pair : qAsConst(m_tablePairs)) {
        setCurrentTable(pair.first);
        if (!importTable(pair.first))
            return false;
        ++m_count;
    }
    return true;
}

template <typename Dao> bool OldDatabaseImporter::prepared(Dao &dao)
{
    dao.setAdoConnectionAndDatabase(m_source->adoConnection(), m_destination->database());
    return dao.createTable(tempDb);
}

bool OldDatabaseImporter::copyRows() const
{
    return m_mode == copyRowsMode;
}

bool OldDatabaseImporter::importTable(const QString &table)
{
    if (table == QLatin1String("SystemVersion")) {
        SystemVersionDAO dao;
        return prepared(dao) && dao.insertVersionInTransaction(SystemVersion(), tempDb);
    }
    if (table == QLatin1String("AccountSetting")) {
        AccountSettingDAO dao;
        return prepared(dao);
    }
    if (table == QLatin1String("SystemLogin")) {
        // The logins of the old database are not taken over.
        SystemLoginDAO dao;
        return prepared(dao) &&
               dao.insertUser(DataStoreSettings::defaultUserName(),
                              hashPassword(DataStoreSettings::defaultUserPassword()), tempDb);
    }
    if (table == QLatin1String("FolderOrder")) {
        FolderOrderDAO dao;
        return prepared(dao) && (!copyRows() || dao.importFromOldDatabase());
    }
    // Each template's data tables are made once, with all their columns,
    // when its control rows arrive; those of templates without controls
    // after them.
    if (table == QLatin1String("TicketsTemplate")) {
        TicketsTemplateDAO dao;
        dao.setDataTablesWithControls(true);
        return prepared(dao) && (!copyRows() || dao.importFromOldDatabase());
    }
    if (table == QLatin1String("TicketsDetail")) {
        TicketsDetailDAO dao;
        TicketsTemplateDAO templates;
        templates.setAdoConnectionAndDatabase(m_source->adoConnection(), m_destination->database());
        return prepared(dao) && (!copyRows() || dao.importFromOldDatabase()) &&
               templates.createMissingDataTables(tempDb);
    }
    if (table == QLatin1String("InfoSummary")) {
        InfoSummaryDAO dao;
        return prepared(dao) && (!copyRows() || dao.importFromOldDatabase()) &&
               dao.importDataTables();
    }
    if (table == QLatin1String("InfoSort")) {
        InfoSortDAO dao;
        return prepared(dao);
    }
    return false;
}

void OldDatabaseImporter::closeConnections()
{
    m_destination->close();
    m_source->close();
}

bool OldDatabaseImporter::replaceMainDatabase()
{
    beforeDatabaseFileAccess();
    const QString newPath = appFile(tempDb);
    const QString mainPath = appFile(mainDatabaseName());
    if (!isCompleteDatabase(newPath) || !syncFileToDisk(newPath))
        return false;
    bool replaced = false;
    onMainConnectionThread([&] {
        const bool wasOpen = mainConnection.isOpen();
        closeMainDatabase();
        replaced = replaceFile(newPath, mainPath);
        // The program goes on with the user's own data after a failure.
        if (!replaced && wasOpen)
            openMainDatabase();
    });
    return replaced;
}

// The new file counts as complete when it opens as a sound SQLite database
// holding every table of the import.
bool OldDatabaseImporter::isCompleteDatabase(const QString &path) const
{
    if (!QFile::exists(path))
        return false;
    bool complete = false;
    {
        QTConnection check;
        DatabaseConnectionParam param;
        param.databaseName = path;
        param.type = QStringLiteral("SQLite3");
        check.setParameters(param);
        if (check.open().isEmpty()) {
            const QStringList tables = check.database().tables();
            complete = true;
            for (const auto &pair : m_tablePairs)
                complete = complete && tables.contains(pair.first);
            QSqlQuery query(check.database());
            complete = complete && execStatement(query, QStringLiteral("PRAGMA quick_check")) &&
                       query.next() && query.value(0).toString() == QLatin1String("ok");
        }
        check.close();
    }
    return complete;
}
