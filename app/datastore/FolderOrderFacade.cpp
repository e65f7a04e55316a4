/*
 * Forwards every FolderOrderFacade call unchanged to the FolderOrderDAO member m_dao and returns
 * its result. No checks, caching or extra transactions are added here, so each method's rules and
 * failure values are those of the DAO.
 */
#include "FolderOrderFacade.h"

QStringList FolderOrderFacade::folderNames()
{
    return m_dao.folderNames();
}

FolderOrder FolderOrderFacade::folderByOrder(int order)
{
    return m_dao.folderByOrder(order);
}

FolderOrder FolderOrderFacade::folderByName(const QString &folderName)
{
    return m_dao.folderByName(folderName);
}

bool FolderOrderFacade::swapFolderOrder(int a, int b, int c)
{
    return m_dao.swapFolderOrder(a, b, c);
}

bool FolderOrderFacade::reorderFolders(const QStringList &folderNames)
{
    return m_dao.reorderFolders(folderNames);
}

bool FolderOrderFacade::renameFolder(const FolderOrder &folder)
{
    return m_dao.renameFolder(folder);
}

// This is the only call here that names its database; every other method acts on the main database
// through the DAO.
bool FolderOrderFacade::addFolder(const FolderOrder &folder, const QString &databaseName)
{
    return m_dao.addFolder(folder, databaseName);
}

bool FolderOrderFacade::clearFolders()
{
    return m_dao.clearFolders();
}

bool FolderOrderFacade::replaceFolders(const QStringList &folderNames)
{
    return m_dao.replaceFolders(folderNames);
}

bool FolderOrderFacade::renameFolderWithTemplates(const FolderOrder &folder,
                                                  const QString &oldFolderName)
{
    return m_dao.renameFolderWithTemplates(folder, oldFolderName);
}

bool FolderOrderFacade::deleteFolderWithTemplates(const QString &folderName,
                                                  const QStringList &remainingFolderNames)
{
    // remainingFolderNames becomes the whole folder table in the given order. It must list every
    // folder that stays, not just the ones that moved.
    return m_dao.deleteFolderWithTemplates(folderName, remainingFolderNames);
}

int FolderOrderFacade::folderCount()
{
    return m_dao.folderCount();
}
