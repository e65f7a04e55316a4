/*
 * Provides the file steps around database files and workbook exports: removing and renaming that
 * accept a missing file, finding where a write would land, refusing the program's own files,
 * making a temporary file beside a target, clearing old workbook temporaries, and putting a synced
 * file in the target's place by rename. An export uses them in this order: check the target, make
 * the temporary, fill it, sync it, replace. dropAllTables reads all table names first, then drops
 * them inside one transaction.
 */
#include "DatabaseFileHelpers.h"

#include "DataStoreHelpers.h"
#include "MainDatabase.h"
#include "QTConnection.h"
#include "SqlTransaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QVariant>
#include <filesystem>
#include <system_error>
#include <unistd.h>

void beforeDatabaseFileAccess() {}

bool removeFileIfExists(const QString &path)
{
    // A missing file counts as success, so cleanup code can call this without checking first.
    if (!QFile::exists(path))
        return true;
    return QFile::remove(path);
}

bool renameFileIfExists(const QString &path, const QString &newPath)
{
    if (!QFile::exists(path))
        return true;
    return QFile::rename(path, newPath);
}

QString resolvedPath(const QString &path)
{
    const QFileInfo info(path);
    // canonicalFilePath follows links and is empty for a path that does not exist, so a new file
    // goes to the folder branch: "out/new.xlsx" in an existing folder "out" becomes that folder's
    // canonical path plus "/new.xlsx".
    const QString existing = info.canonicalFilePath();
    if (!existing.isEmpty())
        return existing;
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + info.fileName();
}

bool isProgramFile(const QString &path)
{
    // Both sides are canonical, so a link or a ".." path that names a program file still matches;
    // a folder that cannot be resolved gives false.
    const QString appFolder = QDir(appDirPath).canonicalPath();
    const QString target = resolvedPath(path);
    if (appFolder.isEmpty() || target.isEmpty())
        return false;
    for (const QString &name : {mainDatabaseName(), QStringLiteral("SWDB_TMP.ac1"),
                                QStringLiteral("Settings.ini"), QStringLiteral("history")}) {
        if (target == appFolder + QLatin1Char('/') + name)
            return true;
    }
    return false;
}

QString createTemporaryFileBeside(const QString &target)
{
    // Qt replaces the six X with random characters, which gives the "<name>.xlsx." pattern that
    // removeLeftoverWorkbookTemporaries looks for.
    QTemporaryFile file(target + QStringLiteral(".XXXXXX"));
    // The file must outlive this object, because the caller writes to it by name after close.
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    file.setPermissions(QFileInfo::exists(target) ? QFile::permissions(target)
                                                  : QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ReadGroup | QFile::ReadOther);
    file.close();
    return file.fileName();
}

namespace {

// A zip file ends with its end-of-central-directory record, at most 64 KB of
// comment after it.
bool isCompleteZip(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // not ours to judge: kept
    // Reads at most the 22-byte end record plus a 65536-byte comment allowance from the end; a
    // 1000-byte file is read whole from offset 0.
    const qint64 tail = qMin<qint64>(file.size(), 65536 + 22);
    if (!file.seek(file.size() - tail))
        return true;
    return file.read(tail).contains(QByteArray("PK\x05\x06", 4));
}

} // namespace

void removeLeftoverWorkbookTemporaries(const QString &target)
{
    static const QRegularExpression leftover(QStringLiteral("^.+\\.xlsx\\.[A-Za-z0-9]{6}$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QFileInfo targetInfo(target);
    // Files changed within the last minute may belong to an export that is still running, so they
    // are kept.
    const QDateTime settled = QDateTime::currentDateTime().addSecs(-60);
    const QFileInfoList files = targetInfo.absoluteDir().entryInfoList(
        QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &file : files) {
        if (leftover.match(file.fileName()).hasMatch() && file.lastModified() < settled &&
            !isCompleteZip(file.filePath()))
            QFile::remove(file.filePath());
    }
}

bool replaceFile(const QString &path, const QString &target)
{
    if (!QFile::exists(path))
        return false;
    // A rename within one folder replaces the target atomically, so there is
    // never a moment without a file under the target's name.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(path).toStdString(),
                            QFile::encodeName(target).toStdString(), error);
    return !error;
}

bool syncFileToDisk(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && ::fsync(file.handle()) == 0;
}

QStringList tableNamesOfGroup(int group)
{
    if (group == 1)
        return QStringLiteral("FolderOrder;TicketsTemplate;TicketsDetail").split(QLatin1Char(';'));
    if (group == 2)
        return QStringLiteral("InfoSort;InfoSummary").split(QLatin1Char(';'));
    return QStringList();
}

// A list that could not be read, or a table that would not go, fails the
// whole and leaves every table in place.
bool dropAllTables(QTConnection &connection)
{
    QSqlDatabase database = connection.database();
    return runInTransaction(database, [&] {
        QStringList names;
        QSqlQuery query(database);
        // sqlite_sequence is SQLite's own table and cannot be dropped.
        if (!execStatement(query, QStringLiteral("SELECT name FROM sqlite_master WHERE type "
                                                 "='table' AND name != 'sqlite_sequence'")) ||
            !readRows(query, [&](const QSqlQuery &q) { names << q.value(0).toString(); }))
            return false;
        // All names are read and the SELECT is finished before any DROP, because SQLite refuses to
        // drop a table while a statement on the database is still running.
        query.finish();
        for (const QString &name : names) {
            if (!execStatement(database, QStringLiteral("DROP TABLE ") + quotedName(name)))
                return false;
        }
        return true;
    });
}
