/*
 * Reads and writes table FolderOrder, which holds each template folder's name and tab position,
 * and imports the older program's folder table into it. Most changes run in a transaction on the
 * main database. addFolder takes the database by name, and writeFolders and insertFolder rely on a
 * transaction their caller holds. The combined rename and delete also change the template rows
 * through TicketsTemplateDAO inside the same callback, so a false from either side fails the whole
 * transaction.
 */
#include "FolderOrderDAO.h"

#include "MainDatabase.h"
#include "OldTableReader.h"
#include "SqlFailureLog.h"
#include "SqlTransaction.h"
#include "TicketsTemplateDAO.h"

#include <QSqlQuery>

namespace {

// Moves every row at position from to position to; with no row at from it changes nothing and
// still succeeds.
bool moveOrder(const QSqlDatabase &db, int from, int to)
{
    QSqlQuery query(db);
    prepareStatement(
        query, QStringLiteral("UPDATE FolderOrder SET OrderOfFolder = ? WHERE OrderOfFolder = ?;"));
    query.addBindValue(to);
    query.addBindValue(from);
    return execPrepared(query);
}

} // namespace

FolderOrderDAO::FolderOrderDAO() : DAOProtocol(nullptr) {}

FolderOrderDAO::~FolderOrderDAO() = default;

// The old ids are not written: the copied rows are numbered anew.
bool FolderOrderDAO::importFromOldDatabase()
{
    const QStringList columns = FolderOrder::oldColumnNames();
    FolderOrder folder;
    bool stored = true;
    const bool read = OldTableReader(this).read(
        QStringLiteral("票据种类表"), columns, [&](const QVariantList &row) {
            for (int i = 0; i < columns.size(); ++i)
                folder = applyOldColumn(columns.at(i), row.value(i), folder);
            // Each row fills the same folder through applyOldColumn and is stored at once.
            // addFolder is evaluated before "&& stored", so one failed row does not stop the later
            // rows from being tried.
            stored = addFolder(folder, QStringLiteral("SWDB_TMP.ac1")) && stored;
        });
    return read && stored;
}

FolderOrder FolderOrderDAO::applyOldColumn(const QVariant &oldName, const QVariant &value,
                                           FolderOrder record)
{
    // A column name other than these three leaves record unchanged, so each value is applied only
    // under its own column.
    const QString name = oldName.toString();
    if (name == QStringLiteral("ID"))
        record.setId(value.toInt());
    else if (name == QStringLiteral("排序"))
        record.setOrderOfFolder(value.toInt());
    else if (name == QStringLiteral("票据种类"))
        record.setFolderName(value.toString());
    return record;
}

bool FolderOrderDAO::createTable(const QString &databaseName)
{
    // AUTOINCREMENT keeps ids from being reused, so rows written after a delete get new ids.
    return execStatement(database(databaseName),
                         QStringLiteral("CREATE TABLE FolderOrder ( id INTEGER PRIMARY KEY "
                                        "AUTOINCREMENT,OrderOfFolder INTEGER,FolderName TEXT )"));
}

bool FolderOrderDAO::insertFolder(const QSqlDatabase &db, const FolderOrder &folder)
{
    QSqlQuery query(db);
    prepareStatement(
        query,
        QStringLiteral("INSERT INTO FolderOrder ( OrderOfFolder ,FolderName ) VALUES(?, ?);"));
    query.addBindValue(folder.orderOfFolder());
    query.addBindValue(folder.folderName());
    return execPrepared(query);
}

bool FolderOrderDAO::addFolder(const FolderOrder &folder, const QString &databaseName)
{
    const QSqlDatabase db = database(databaseName);
    return runInTransaction(db, [&] { return insertFolder(db, folder); });
}

FolderOrder FolderOrderDAO::selectFolder(const QString &statement, const QVariant &value)
{
    // When no row matches or the query fails, the result is a default FolderOrder with position -1
    // and an empty name. Only the first matching row is read, and id is never set.
    FolderOrder folder;
    QSqlQuery query(mainDatabase());
    prepareStatement(query, statement);
    query.addBindValue(value);
    if (execPrepared(query) && query.next()) {
        folder.setOrderOfFolder(query.value(0).toInt());
        folder.setFolderName(query.value(1).toString());
    }
    return folder;
}

FolderOrder FolderOrderDAO::folderByOrder(int order)
{
    return selectFolder(QStringLiteral("SELECT OrderOfFolder, FolderName FROM FolderOrder WHERE "
                                       "OrderOfFolder = ?;"),
                        order);
}

FolderOrder FolderOrderDAO::folderByName(const QString &folderName)
{
    return selectFolder(
        QStringLiteral("SELECT OrderOfFolder, FolderName FROM FolderOrder WHERE FolderName = ?;"),
        folderName);
}

QStringList FolderOrderDAO::folderNames()
{
    QStringList names;
    QSqlQuery query(mainDatabase());
    prepareStatement(
        query, QStringLiteral("SELECT FolderName FROM FolderOrder ORDER BY OrderOfFolder ASC;"));
    // A failed query returns an empty list, the same as an empty table.
    if (!execPrepared(query))
        return names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

bool FolderOrderDAO::swapFolderOrder(int a, int b, int c)
{
    const QSqlDatabase db = mainDatabase();
    // c is a free parking position. For a=0, b=1 and c=-1, the row at 1 moves to -1, the row at 0
    // moves to 1, and then the row at -1 moves to 0. Any row already at c would also end up at a.
    return runInTransaction(
        db, [&] { return moveOrder(db, b, c) && moveOrder(db, a, b) && moveOrder(db, c, a); });
}

bool FolderOrderDAO::reorderFolders(const QStringList &folderNames)
{
    const QSqlDatabase db = mainDatabase();
    return runInTransaction(db, [&] {
        // The row named at index i gets position i. A name that no row holds changes nothing, and
        // rows whose names are not listed keep their old positions.
        for (int i = 0; i < folderNames.size(); ++i) {
            QSqlQuery query(db);
            prepareStatement(
                query,
                QStringLiteral("UPDATE FolderOrder SET OrderOfFolder = ? WHERE FolderName = ?;"));
            query.addBindValue(i);
            query.addBindValue(folderNames.at(i));
            if (!execPrepared(query))
                return false;
        }
        return true;
    });
}

namespace {

// The row at the folder's position, counted: a position that no row holds
// renames nothing.
bool renameFolderRow(const QSqlDatabase &db, const FolderOrder &folder, int *renamed)
{
    QSqlQuery query(db);
    prepareStatement(
        query, QStringLiteral("UPDATE FolderOrder SET FolderName = ? WHERE OrderOfFolder = ?;"));
    query.addBindValue(folder.folderName());
    query.addBindValue(folder.orderOfFolder());
    if (!execPrepared(query))
        return false;
    *renamed = query.numRowsAffected();
    return true;
}

// The row at the folder's position only while it still holds the old name:
// a tab whose position no longer matches its row (a reorder that was not
// stored) must not rename another folder's row.
bool renameNamedFolderRow(const QSqlDatabase &db, const FolderOrder &folder,
                          const QString &oldFolderName, int *renamed)
{
    QSqlQuery query(db);
    prepareStatement(query, QStringLiteral("UPDATE FolderOrder SET FolderName = ? WHERE "
                                           "OrderOfFolder = ? AND FolderName = ?;"));
    query.addBindValue(folder.folderName());
    query.addBindValue(folder.orderOfFolder());
    query.addBindValue(oldFolderName);
    if (!execPrepared(query))
        return false;
    *renamed = query.numRowsAffected();
    return true;
}

} // namespace

bool FolderOrderDAO::renameFolder(const FolderOrder &folder)
{
    const QSqlDatabase db = mainDatabase();
    int renamed = 0;
    // A position that no row holds renames nothing and still returns true, because renamed is not
    // checked here.
    return runInTransaction(db, [&] { return renameFolderRow(db, folder, &renamed); });
}

bool FolderOrderDAO::renameFolderWithTemplates(const FolderOrder &folder,
                                               const QString &oldFolderName)
{
    const QSqlDatabase db = mainDatabase();
    return runInTransaction(db, [&] {
        int renamed = 0;
        // Exactly one row must be renamed. Zero means the row at that position no longer holds the
        // old name, and the template rows are then left untouched.
        return renameNamedFolderRow(db, folder, oldFolderName, &renamed) && renamed == 1 &&
               TicketsTemplateDAO().renameFolderRows(oldFolderName, folder.folderName());
    });
}

bool FolderOrderDAO::deleteFolderWithTemplates(const QString &folderName,
                                               const QStringList &remainingFolderNames)
{
    const QSqlDatabase db = mainDatabase();
    return runInTransaction(db, [&] {
        // The folder's template rows are removed first. Then the folder table is rewritten from
        // the remaining names, which renumbers their positions from 0.
        return TicketsTemplateDAO().deleteFolderRows(folderName) &&
               writeFolders(db, remainingFolderNames);
    });
}

bool FolderOrderDAO::clearFolders()
{
    const QSqlDatabase db = mainDatabase();
    return runInTransaction(
        db, [&] { return execStatement(db, QStringLiteral("DELETE FROM FolderOrder;")); });
}

bool FolderOrderDAO::replaceFolders(const QStringList &folderNames)
{
    const QSqlDatabase db = mainDatabase();
    return runInTransaction(db, [&] { return writeFolders(db, folderNames); });
}

bool FolderOrderDAO::writeFolders(const QSqlDatabase &db, const QStringList &folderNames)
{
    // Deletes every row and inserts the names at positions 0, 1, 2 and so on. It opens no
    // transaction, so the caller must hold one, or a failed insert leaves the table partly
    // written.
    if (!execStatement(db, QStringLiteral("DELETE FROM FolderOrder;")))
        return false;
    for (int i = 0; i < folderNames.size(); ++i) {
        FolderOrder folder;
        folder.setOrderOfFolder(i);
        folder.setFolderName(folderNames.at(i));
        if (!insertFolder(db, folder))
            return false;
    }
    return true;
}

int FolderOrderDAO::folderCount()
{
    QSqlQuery query(mainDatabase());
    prepareStatement(query, QStringLiteral("SELECT COUNT(*) FROM FolderOrder;"));
    // A failed query counts as 0 folders.
    return execPrepared(query) && query.next() ? query.value(0).toInt() : 0;
}
