/*
 * Declares FolderOrderFacade, which owns a FolderOrderDAO by value and offers the same folder
 * operations with the same signatures. Each facade object has its own DAO, built by the defaulted
 * constructor, and holds no other state.
 */
#ifndef FOLDERORDERFACADE_H
#define FOLDERORDERFACADE_H

#include "FolderOrderDAO.h"

// The ticket picker's and the search dialog's access to the folder list of
// the main database.
class FolderOrderFacade
{
public:
    FolderOrderFacade() = default;

    QStringList folderNames();
    FolderOrder folderByOrder(int order);
    FolderOrder folderByName(const QString &folderName);
    bool swapFolderOrder(int a, int b, int c);
    bool reorderFolders(const QStringList &folderNames);
    bool renameFolder(const FolderOrder &folder);
    bool addFolder(const FolderOrder &folder, const QString &databaseName);
    bool clearFolders();
    bool replaceFolders(const QStringList &folderNames);
    bool renameFolderWithTemplates(const FolderOrder &folder, const QString &oldFolderName);
    bool deleteFolderWithTemplates(const QString &folderName,
                                   const QStringList &remainingFolderNames);
    int folderCount();

private:
    // Built together with the facade; every method goes through this one member.
    FolderOrderDAO m_dao;
};

#endif // FOLDERORDERFACADE_H
