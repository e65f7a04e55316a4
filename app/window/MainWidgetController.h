/*
 * Declares the controller that takes the signals of the main window's ribbon, navigation bar, tab
 * bar and pages and turns them into calls on the page widgets it is handed. A ribbon code is
 * offered to the ticket, table, info-menu, print and design groups in that order, and the first
 * group that accepts it runs it. Whether a table command reaches the report page or the info page
 * depends only on whether the info page is hidden. Ticket, folder and import commands check the
 * tab bar's open tickets first, so a ticket or folder in use is never renamed, deleted or
 * replaced.
 */
#ifndef MAINWIDGETCONTROLLER_H
#define MAINWIDGETCONTROLLER_H

#include "MenuSignalType.h"
#include "WidgetData.h"

#include <QObject>
#include <QString>

// Only pointers and references to these types appear here, so forward declarations are enough and
// the full headers stay in the source files.
class Batch_Query_Report;
class DesignWorkSpace;
class FillInWorkSpace;
class FolderTabWidget;
class HistoryRecord;
class InfoWidget;
class MainWidget;
class NavigationBar;
class PickupTicketWidget;
class QRibbon;
class ReportSearchDialog;
class SearchDialog;
class SettingsWidget;
class TicketFolder;
class TicketManagementWidget;
class TopTabBar;
struct Search_Result;
struct TicketProperty;

// The switchboard of the main window: wires the navigation bar, the tab bar,
// the ribbon pages and the pages of the main widget, keeps the window's views
// consistent and carries out every ribbon command, ticket context command and
// tab action. The pages belong to the main widget; the controller owns only
// its two search dialogs. The current view is always read back from the
// widgets, never kept here.
class MainWidgetController : public QObject
{
    Q_OBJECT

public:
    // The nine widgets are only borrowed. m_fillInPage, m_picker, m_folderTabs and m_history are
    // not parameters, yet the command code uses them without null checks, so they must be set
    // before any slot runs.
    MainWidgetController(MainWidget *parent, TopTabBar *tabBar, QRibbon *ribbon,
                         NavigationBar *navigationBar, TicketManagementWidget *ticketArea,
                         InfoWidget *infoPage, SettingsWidget *settingsPage,
                         Batch_Query_Report *reportPage, DesignWorkSpace *designPage);
    // Its definition is not in the shown sources, so it may tear down the two search dialogs the
    // controller owns.
    ~MainWidgetController() override;

    // Asked before the main window closes; false keeps it open.
    bool canClose();

    SearchDialog *searchDialog() const;
    ReportSearchDialog *reportSearchDialog() const;

public slots:
    void onSearchResultTicketClicked(const Search_Result &result);
    void onSearchInfo(bool isPrecise, const QString &text);
    void onReplaceReportContent(const QString &searchText, const QString &replacement);
    void onReplaceReportAllContent(bool allColumns, const QString &columnName,
                                   const QString &searchText, const QString &replacement);
    // Tries each command group in turn and stops at the first that accepts the code, so a code is
    // run by at most one group.
    void onRibbonToggled(MENU_SIGNAL_TYPE code);
    void onQuitDesignRequested();
    void onRestoreDesignRequested();
    void onOpenInstructionBook();
    void onShowAboutDialog();
    void onNavigationIndxChanged(int index);
    void onTicketRequested(const QString &folderName, const QString &ticketName, int option);
    void onAboutToDesign(const QString &folderName, const QString &ticketName);
    void onCreateNewTicketRequested();
    void onDeleteTicketRequested();
    void onRenameTicketRequested();
    void onCopyTicketRequested();
    void onPasteTicketRequested();
    void onCutTicketRequested();
    void onImportTicketRequested();
    void onExportTicketRequested();
    void onUpdateTicketPropertyRequested();
    void onCreateNewFolderRequested();
    void onRenameCurrentFolderRequested();
    // An index with no folder behind it does nothing, because folderAt returns null for it.
    void onRenameFolderRequested(int index);
    void onDeleteCurrentFolderRequested();
    // Same as renaming: an index with no folder does nothing, and a folder that holds an open
    // ticket is refused with a warning.
    void onDeleteFolderRequested(int index);
    void onSaveReportRequested();
    void onRevertReportRequested();
    void onCreateRowRequested();
    void onDeleteRowRequested();
    void onSearchReportContentRequested(bool isPrecise, const QString &text);
    void onTabAboutToClose(const QString &ticketName);
    void onQuitPrintRequested();
    // The values replace what the ticket's workspace shows, and recordId becomes the current
    // record of its query widget.
    void onShowPrintRecord(const WIDGET_DATA &values, int recordId);

private:
    void connectPages();
    void connectRibbon();
    void connectPicker();
    void connectFillIn();

    // The views of the window.
    void showHome();
    // Also switches the ribbon to its print page and adds a history entry, but only when a new tab
    // is created. addFillInTab only adds the tab and the page.
    void openTicketTab(const QString &folderName, const QString &ticketName);
    void addFillInTab(const QString &folderName, const QString &ticketName);
    void showTicketTab(const QString &ticketName);
    // Returns false and keeps the tab when the user cancels or the save fails.
    bool closeTicketTab(const QString &ticketName);
    bool confirmSaveTicket(const QString &ticketName);
    void openDesignPage(const QString &folderName, const QString &ticketName);
    void openBatchReport(const QString &folderName, const QString &ticketName);
    void openQueryReport(const QString &folderName, const QString &ticketName);
    void openReport(int kind, const QString &folderName, const QString &ticketName);
    void showTicketsPage();
    void showInfoListPage();
    void showSettingsPage();
    // The report page is counted as shown whenever the info page is hidden. The table commands
    // rely on this test.
    bool isReportShown() const;
    void setBarsVisible(bool tabBarVisible, bool navigationBarVisible);

    // Ribbon codes by group; each returns false when the code is not its own.
    bool runTicketCode(int code);
    bool runTableCode(int code);
    bool runInfoMenuCode(int code);
    bool runPrintCode(int code);
    bool runDesignCode(int code);
    void clearReportTable();
    void batchPrintFromReport();
    void showReportSearchDialog();
    void backFromReport();

    // Returns true after it has warned, meaning the caller must stop.
    bool warnIfTicketOpen(const QString &ticketName);
    bool warnIfFolderHasOpenTicket(TicketFolder *folder);
    TicketProperty askTicketProperty(const QString &folderName, const QString &ticketName);
    void renameTicketButtons(const QString &oldName, const QString &folderName,
                             const QString &newName);
    // Returns true when the fault is one it knows and has already reported to the user. Any other
    // fault value returns false and lets the import go on.
    bool refuseTicketFile(int fault, const QString &name);
    bool confirmReplaceTicket(const QString &ticketName);
    void removeTicketButtons(const QString &ticketName);
    void showNewThumbnail(const QString &folderName, const QString &ticketName,
                          const TicketProperty &property);
    // The icon is one of the message-box kinds used here: Tips, Correct or Warning.
    static void showBox(const QString &headline, const QString &detail, int icon);
    // Returns true only when the user confirms.
    static bool askBox(const QString &headline, const QString &detail);

    MainWidget *m_mainWidget = nullptr;
    TopTabBar *m_tabBar = nullptr;
    QRibbon *m_ribbon = nullptr;
    NavigationBar *m_navigationBar = nullptr;
    TicketManagementWidget *m_ticketArea = nullptr;
    InfoWidget *m_infoPage = nullptr;
    SettingsWidget *m_settingsPage = nullptr;
    Batch_Query_Report *m_reportPage = nullptr;
    DesignWorkSpace *m_designPage = nullptr;
    // Holds the open tickets' fill-in widgets. The print commands and tab handling go through it.
    FillInWorkSpace *m_fillInPage = nullptr;
    PickupTicketWidget *m_picker = nullptr;
    FolderTabWidget *m_folderTabs = nullptr;
    // Receives one entry each time openTicketTab adds a new tab.
    HistoryRecord *m_history = nullptr;
    SearchDialog *m_searchDialog = nullptr;
    ReportSearchDialog *m_reportSearchDialog = nullptr;
};

#endif // MAINWIDGETCONTROLLER_H
