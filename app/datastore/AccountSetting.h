/*
 * Carries one row of installation-wide settings as plain fields, each with a getter and a setter
 * and nothing else. No setter checks its value, fires a signal or writes anywhere, so whatever
 * loads or saves a row must copy every field across itself. Copying an AccountSetting copies all
 * its fields.
 */
#ifndef ACCOUNTSETTING_H
#define ACCOUNTSETTING_H

#include <QString>

// One row of table AccountSetting (settings of an installation as a whole).
// The table is part of the schema; no page reads or writes its rows.
class AccountSetting
{
public:
    // A default-built object has every int at -1, every bool false and every string empty, and it
    // reports those values until setters fill it in.
    AccountSetting() = default;

    int id() const { return m_id; }
    void setId(int value) { m_id = value; }
    // String getters return a copy; QString's implicit sharing makes that cheap, and changing the
    // copy leaves the stored field as it was.
    QString companyName() const { return m_companyName; }
    void setCompanyName(const QString &value) { m_companyName = value; }
    // Times and dates, here and in lastBackupDate, lastDownloadModifyTime and lastRefreshTime, are
    // kept as text with no format checked, so comparing them depends on how they were written.
    QString startTime() const { return m_startTime; }
    void setStartTime(const QString &value) { m_startTime = value; }
    QString currentTime() const { return m_currentTime; }
    void setCurrentTime(const QString &value) { m_currentTime = value; }
    bool ieContextMenu() const { return m_ieContextMenu; }
    void setIeContextMenu(bool value) { m_ieContextMenu = value; }
    bool backupBeforeClosing() const { return m_backupBeforeClosing; }
    void setBackupBeforeClosing(bool value) { m_backupBeforeClosing = value; }
    bool enableAccount() const { return m_enableAccount; }
    void setEnableAccount(bool value) { m_enableAccount = value; }
    QString backupPath() const { return m_backupPath; }
    void setBackupPath(const QString &value) { m_backupPath = value; }
    QString lastBackupDate() const { return m_lastBackupDate; }
    void setLastBackupDate(const QString &value) { m_lastBackupDate = value; }
    // Defaults to -1, not 0, so an unset cycle differs from a cycle of zero.
    int backupCycle() const { return m_backupCycle; }
    void setBackupCycle(int value) { m_backupCycle = value; }
    bool exitReminder() const { return m_exitReminder; }
    void setExitReminder(bool value) { m_exitReminder = value; }
    bool autoSaveTikAfterPrint() const { return m_autoSaveTikAfterPrint; }
    void setAutoSaveTikAfterPrint(bool value) { m_autoSaveTikAfterPrint = value; }
    bool autoSaveInfoAfterPrint() const { return m_autoSaveInfoAfterPrint; }
    void setAutoSaveInfoAfterPrint(bool value) { m_autoSaveInfoAfterPrint = value; }
    bool allowMinimize() const { return m_allowMinimize; }
    void setAllowMinimize(bool value) { m_allowMinimize = value; }
    bool shopManagement() const { return m_shopManagement; }
    void setShopManagement(bool value) { m_shopManagement = value; }
    bool AutoSaveAddOne() const { return m_AutoSaveAddOne; }
    void setAutoSaveAddOne(bool value) { m_AutoSaveAddOne = value; }
    // Also defaults to -1 rather than a usable height until set.
    int InfoRowHeight() const { return m_InfoRowHeight; }
    void setInfoRowHeight(int value) { m_InfoRowHeight = value; }
    bool exportTemplate() const { return m_exportTemplate; }
    void setExportTemplate(bool value) { m_exportTemplate = value; }
    bool displayBackground() const { return m_displayBackground; }
    void setDisplayBackground(bool value) { m_displayBackground = value; }
    // Defaults to -1, so an object nobody filled reports -1 here, not a user id of 0.
    int lastloginUserID() const { return m_lastloginUserID; }
    void setLastloginUserID(int value) { m_lastloginUserID = value; }
    QString lastDownloadModifyTime() const { return m_lastDownloadModifyTime; }
    void setLastDownloadModifyTime(const QString &value) { m_lastDownloadModifyTime = value; }
    QString lastRefreshTime() const { return m_lastRefreshTime; }
    void setLastRefreshTime(const QString &value) { m_lastRefreshTime = value; }

private:
    // Starts at -1; setId accepts any int, negative values included, with no check.
    int m_id = -1;
    QString m_companyName;
    QString m_startTime;
    QString m_currentTime;
    bool m_ieContextMenu = false;
    bool m_backupBeforeClosing = false;
    bool m_enableAccount = false;
    QString m_backupPath;
    QString m_lastBackupDate;
    int m_backupCycle = -1;
    bool m_exitReminder = false;
    bool m_autoSaveTikAfterPrint = false;
    bool m_autoSaveInfoAfterPrint = false;
    bool m_allowMinimize = false;
    bool m_shopManagement = false;
    bool m_AutoSaveAddOne = false;
    int m_InfoRowHeight = -1;
    bool m_exportTemplate = false;
    bool m_displayBackground = false;
    int m_lastloginUserID = -1;
    QString m_lastDownloadModifyTime;
    QString m_lastRefreshTime;
};

#endif // ACCOUNTSETTING_H
