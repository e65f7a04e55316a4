#include "ImportFromAccessRunnable.h"

#include "DAOFactory.h"
#include "DataStoreHelpers.h"
#include "DatabaseFileHelpers.h"
#include "MainDatabase.h"
#include "OldDatabaseImporter.h"

#include <QFile>
#include <unistd.h>

namespace {

QString appFile(const QString &name)
{
    return appDirPath + QStringLiteral("/") + name;
}

const QString mainName = mainDatabaseName();
const QString backupName = mainName + QStringLiteral(".bak");
const QString pendingBackupName = backupName + QStringLiteral(".new");

} // namespace

ImportFromAccessRunnable::ImportFromAccessRunnable() = default;

void ImportFromAccessRunnable::setFilePath(const QString &filePath)
{
    m_filePath = filePath;
}

void ImportFromAccessRunnable::work()
{
    OldDatabaseImporter *importer = createOldDatabaseImporter(5);
    m_total = importer->tableCount();
    m_progress = importer->progressCounter();
    RunnablePrototype::work();
    bool ok = prepareBackup();
    if (ok)
        ok = importer->run(m_filePath);
    settleBackup(ok);
    m_failed = !ok;
    keepFinalProgress();
    delete importer;
}

// A second name for the file now called "GGJQ.cr2". Nothing writes the main
// database while the task runs (the GUI thread waits in the wait dialog), so
// the file under the second name is the user's data as it stands; when the
// import renames its new database over "GGJQ.cr2", the old file lives on
// under this name. A hard link costs no copy; where the file system has none,
// the file is copied.
bool ImportFromAccessRunnable::prepareBackup()
{
    const QString main = appFile(mainName);
    const QString pending = appFile(pendingBackupName);
    if (!removeFileIfExists(pending))
        return false;
    if (!QFile::exists(main))
        return true;
    if (::link(QFile::encodeName(main).constData(), QFile::encodeName(pending).constData()) == 0)
        return true;
    return QFile::copy(main, pending);
}

void ImportFromAccessRunnable::settleBackup(bool imported)
{
    const QString pending = appFile(pendingBackupName);
    if (imported && QFile::exists(pending))
        replaceFile(pending, appFile(backupName));
    else
        removeFileIfExists(pending);
}
