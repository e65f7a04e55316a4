/*
 * Gives the AccountSetting table its schema: createTable runs one CREATE TABLE on the connection
 * that DAOProtocol::database picks for the name, and importFromOldDatabase copies nothing.
 */
#include "AccountSettingDAO.h"

#include "SqlTransaction.h"

AccountSettingDAO::AccountSettingDAO() : DAOProtocol(nullptr) {}

bool AccountSettingDAO::importFromOldDatabase()
{
    // Returns false without reading the legacy source or touching any database.
    return false;
}

// The statement has no IF NOT EXISTS, so SQLite refuses it when the table is already there, and
// the call then reports whatever execStatement returns for that failure.
bool AccountSettingDAO::createTable(const QString &databaseName)
{
    // A tab, not a blank, stands before the type of autoSaveInfoAfterPrint.
    return execStatement(
        database(databaseName),
        QStringLiteral(
            "CREATE TABLE AccountSetting( id INTEGER PRIMARY KEY AUTOINCREMENT,companyName "
            "VARCHAR(30),startTime VARCHAR(30),currentTime VARCHAR(30),ieContextMenu "
            "BOOLEAN,backupBeforeClosing BOOLEAN,enableAccount BOOLEAN,backupPath "
            "VARCHAR(30),lastBackupDate VARCHAR(30),backupCycle INTEGER,exitReminder "
            "BOOLEAN,autoSaveTikAfterPrint BOOLEAN,autoSaveInfoAfterPrint\tBOOLEAN,allowMinimize "
            "BOOLEAN,shopManagement BOOLEAN,AutoSaveAddOne BOOLEAN,InfoRowHeight "
            "INTEGER,exportTemplate BOOLEAN,displayBackground BOOLEAN,lastloginUserID "
            "INTEGER,lastDownloadModifyTime VARCHAR(30),lastRefreshTime VARCHAR(30) )"));
}
