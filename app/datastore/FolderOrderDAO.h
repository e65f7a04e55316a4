#ifndef FOLDERORDERDAO_H
#define FOLDERORDERDAO_H

#include "DAOProtocol.h"
#include "FolderOrder.h"

// Table FolderOrder: the folders of templates in tab order. addFolder works
// on the named database, every other operation on the main database. Each
// writing operation is one transaction: true only after its commit, and a
// failure leaves the table as it was.
class FolderOrderDAO : public DAOProtocol
{
public:
    FolderOrderDAO();
    ~FolderOrderDAO() override;

    // Copies the older version's folder table into "SWDB_TMP.ac1"; true only
    // when every row arrived (also for an empty table).
    bool importFromOldDatabase() override;
    bool createTable(const QString &databaseName) override;

    bool addFolder(const FolderOrder &folder, const QString &databaseName);
    // The row at that position or of that name; orderOfFolder -1 when none.
    FolderOrder folderByOrder(int order);
    FolderOrder folderByName(const QString &folderName);
    QStringList folderNames();
    // Exchanges positions a and b through the spare position c, which no row
    // may hold.
    bool swapFolderOrder(int a, int b, int c);
    // The folder named at index i gets position i; other rows keep theirs.
    bool reorderFolders(const QStringList &folderNames);
    // Renames the folder at the row's position.
    bool renameFolder(const FolderOrder &folder);
    bool clearFolders();
    // Clears the table and adds the names at positions 0, 1, 2 ... in one
    // transaction: what the picker writes after a folder is deleted.
    bool replaceFolders(const QStringList &folderNames);
    // Renames the folder at the row's position and gives its templates the
    // new folder name, in one transaction; false, with nothing changed, unless
    // exactly one row holds that position with the old name.
    bool renameFolderWithTemplates(const FolderOrder &folder, const QString &oldFolderName);
    // Deletes the folder's templates with everything that hangs on them and
    // rewrites the table as the remaining names at positions 0, 1, 2 ..., in
    // one transaction.
    bool deleteFolderWithTemplates(const QString &folderName,
                                   const QStringList &remainingFolderNames);
    int folderCount();
    // The record with the field of the old column set; other names change
    // nothing.
    FolderOrder applyOldColumn(const QVariant &oldName, const QVariant &value, FolderOrder record);

private:
    bool insertFolder(const QSqlDatabase &db, const FolderOrder &folder);
    bool writeFolders(const QSqlDatabase &db, const QStringList &folderNames);
    FolderOrder selectFolder(const QString &statement, const QVariant &value);
};

#endif // FOLDERORDERDAO_H
