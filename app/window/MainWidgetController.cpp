/*
 * Wires the main window's parts together and switches views. Each show/open method changes, in
 * step, the main stack page, the ticket area's page, the ribbon page and which bars are visible.
 * Showing a design page or a report hides both bars; showHome shows them again. The controller
 * owns the two search dialogs, which have no parent and are deleted in the destructor. canClose
 * asks the info, design and report pages and each modified open ticket in turn, and stops at the
 * first refusal.
 */
#include "MainWidgetController.h"

#include "Batch_Query_Report.h"
#include "DesignWorkSpace.h"
#include "FillInWidget.h"
#include "FillInWorkSpace.h"
#include "FolderTabWidget.h"
#include "InfoWidget.h"
#include "MainWidget.h"
#include "MessageBoxes.h"
#include "NavigationBar.h"
#include "PickupTicketWidget.h"
#include "QRibbon.h"
#include "ReportSearchDialog.h"
#include "SearchDialog.h"
#include "SettingsWidget.h"
#include "TabPageClientsInfoEdit.h"
#include "TabPageTicketDesignEdit.h"
#include "TabPageTicketManagementSW.h"
#include "TabPageTicketManagementStart.h"
#include "TabPageTicketPrint.h"
#include "TicketManagementWidget.h"
#include "TopTabBar.h"

#include <QStackedWidget>

MainWidgetController::MainWidgetController(MainWidget *parent, TopTabBar *tabBar, QRibbon *ribbon,
                                           NavigationBar *navigationBar,
                                           TicketManagementWidget *ticketArea, InfoWidget *infoPage,
                                           SettingsWidget *settingsPage,
                                           Batch_Query_Report *reportPage,
                                           DesignWorkSpace *designPage)
    : QObject(parent), m_mainWidget(parent), m_tabBar(tabBar), m_ribbon(ribbon),
      m_navigationBar(navigationBar), m_ticketArea(ticketArea), m_infoPage(infoPage),
      m_settingsPage(settingsPage), m_reportPage(reportPage), m_designPage(designPage)
{
    // The picker's folder tabs, history and the fill-in workspace are taken from the ticket area
    // here, because connectPicker and connectFillIn use them.
    m_picker = m_ticketArea->pickupTicketWidget();
    m_folderTabs = m_picker->folderTabWidget();
    m_history = m_picker->historyRecord();
    m_fillInPage = m_ticketArea->fillInWorkSpace();

    // Created without a parent, so the destructor must delete them; nothing else frees them.
    m_searchDialog = new SearchDialog;
    m_reportSearchDialog = new ReportSearchDialog;
    connect(m_searchDialog, &SearchDialog::searchResultSelected, this,
            &MainWidgetController::onSearchResultTicketClicked);
    connect(m_reportSearchDialog, &ReportSearchDialog::doSearchContent, this,
            &MainWidgetController::onSearchInfo);
    connect(m_reportSearchDialog, &ReportSearchDialog::doReplaceContent, this,
            &MainWidgetController::onReplaceReportContent);
    connect(m_reportSearchDialog, &ReportSearchDialog::doReplaceAllContent, this,
            &MainWidgetController::onReplaceReportAllContent);

    // Runs last, once every member above has been set.
    connectPages();
}

MainWidgetController::~MainWidgetController()
{
    delete m_searchDialog;
    delete m_reportSearchDialog;
}

void MainWidgetController::connectPages()
{
    connect(m_navigationBar, &NavigationBar::navigationIndexChanged, this,
            &MainWidgetController::onNavigationIndxChanged);
    connect(m_navigationBar, &NavigationBar::managementButtonDoubleClicked, this,
            &MainWidgetController::showHome);
    connectRibbon();
    connect(m_settingsPage, &SettingsWidget::printSolutionChanged, m_ribbon,
            &QRibbon::updatePrintSolutionCmbx);
    connect(m_tabBar, &TopTabBar::homeTabClicked, this, &MainWidgetController::showHome);
    connect(m_tabBar, &TopTabBar::tabClicked, this, &MainWidgetController::openTicketTab);
    // Closing a tab from the tab bar and a close request from the fill-in workspace both end in
    // onTabAboutToClose.
    connect(m_tabBar, &TopTabBar::tabAboutToClose, this, &MainWidgetController::onTabAboutToClose);
    connectFillIn();
    connectPicker();
}

void MainWidgetController::connectRibbon()
{
    connect(m_ribbon->m_startPage, &TabPageTicketManagementStart::signalType, this,
            &MainWidgetController::onRibbonToggled);
    connect(m_ribbon->m_clientsInfoPage, &TabPageClientsInfoEdit::signalType, this,
            &MainWidgetController::onRibbonToggled);
    connect(m_ribbon->m_designPage, &TabPageTicketDesignEdit::signalType, this,
            &MainWidgetController::onRibbonToggled);
    connect(m_ribbon->m_printPage, &TabPageTicketPrint::signalType, this,
            &MainWidgetController::onRibbonToggled);
    connect(m_ribbon->m_systemPage, &TabPageTicketManagementSW::signalType, this,
            &MainWidgetController::onRibbonToggled);
}

void MainWidgetController::connectPicker()
{
    connect(m_picker, &PickupTicketWidget::ticketRequestedDelegate, this,
            &MainWidgetController::onTicketRequested);
    connect(m_folderTabs, &FolderTabWidget::copyTicketRequested, this,
            &MainWidgetController::onCopyTicketRequested);
    connect(m_folderTabs, &FolderTabWidget::pasteTicketRequested, this,
            &MainWidgetController::onPasteTicketRequested);
    connect(m_folderTabs, &FolderTabWidget::cutTicketRequested, this,
            &MainWidgetController::onCutTicketRequested);
    connect(m_folderTabs, &FolderTabWidget::deleteTicketRequested, this,
            &MainWidgetController::onDeleteTicketRequested);
    connect(m_folderTabs, &FolderTabWidget::folderNameRenameClicked, this,
            &MainWidgetController::onRenameFolderRequested);
    connect(m_folderTabs, &FolderTabWidget::folderDeleteClicked, this,
            &MainWidgetController::onDeleteFolderRequested);
}

void MainWidgetController::connectFillIn()
{
    connect(m_fillInPage, &FillInWorkSpace::defaultPrintSolutionCreated, m_ribbon,
            &QRibbon::updatePrintSolutionCmbx);
    connect(m_fillInPage, &FillInWorkSpace::printSolutionChanged, m_ribbon->m_printPage,
            &TabPageTicketPrint::setCurrentPrintSolution);
    connect(m_fillInPage, &FillInWorkSpace::fillInWidgetClosedRequested, this,
            &MainWidgetController::onTabAboutToClose);
    connect(m_reportPage, &Batch_Query_Report::doubleClickedRec, this,
            &MainWidgetController::onShowPrintRecord);
}

SearchDialog *MainWidgetController::searchDialog() const
{
    return m_searchDialog;
}

ReportSearchDialog *MainWidgetController::reportSearchDialog() const
{
    return m_reportSearchDialog;
}

void MainWidgetController::setBarsVisible(bool tabBarVisible, bool navigationBarVisible)
{
    m_tabBar->setVisible(tabBarVisible);
    m_navigationBar->setVisible(navigationBarVisible);
}

// Selecting the home tab while a ticket tab is current makes the tab bar emit
// homeTabClicked, which runs this once more inside the call; the nested run
// finds the home tab current and completes before the outer one goes on.
void MainWidgetController::showHome()
{
    m_navigationBar->setCurrentIndex(0);
    m_mainWidget->setCurrentPage(0);
    m_tabBar->setVisible(true);
    m_tabBar->selectHomeTab();
    m_ribbon->switchPage(QRibbon::StartRibbon);
    m_ticketArea->switchPage(PickupPage);
    m_navigationBar->setVisible(true);
}

void MainWidgetController::openDesignPage(const QString &folderName, const QString &ticketName)
{
    // The ticket area switches page before the ticket is opened, and both bars are hidden so the
    // design page gets the whole window.
    m_ticketArea->switchPage(DesignPage);
    m_designPage->openTicket(folderName, ticketName);
    m_ribbon->switchPage(QRibbon::DesignRibbon);
    setBarsVisible(false, false);
}

void MainWidgetController::openBatchReport(const QString &folderName, const QString &ticketName)
{
    openReport(Batch_Query_Report::BatchReport, folderName, ticketName);
}

void MainWidgetController::openQueryReport(const QString &folderName, const QString &ticketName)
{
    openReport(Batch_Query_Report::PrintRecordReport, folderName, ticketName);
}

void MainWidgetController::openReport(int kind, const QString &folderName,
                                      const QString &ticketName)
{
    m_reportPage->setReportKind(kind);
    m_reportPage->setTicketName(ticketName);
    m_reportPage->setFolderName(folderName);
    // For example, BatchReport selects BatchReportPage and BatchRibbon; any other kind selects the
    // print-record page and ribbon.
    m_ticketArea->switchPage(kind == Batch_Query_Report::BatchReport ? BatchReportPage
                                                                     : PrintRecordReportPage);
    m_ribbon->switchPage(kind == Batch_Query_Report::BatchReport ? QRibbon::BatchRibbon
                                                                 : QRibbon::PrintRecordRibbon);
    setBarsVisible(false, false);
    // Points the report search dialog at the report; showInfoListPage switches it back to the
    // information tables.
    m_reportSearchDialog->setInfoTableMode(false);
}

void MainWidgetController::showTicketsPage()
{
    // Tab 0 is the home tab, so with it current the tickets page is simply the home view;
    // otherwise the current ticket's fill-in page is shown with the print ribbon.
    if (m_tabBar->currentIndex() == 0) {
        showHome();
        return;
    }
    m_tabBar->setVisible(true);
    m_ribbon->switchPage(QRibbon::PrintRibbon);
    m_mainWidget->setCurrentPage(0);
    m_ticketArea->switchPage(FillInPage);
}

void MainWidgetController::showInfoListPage()
{
    m_mainWidget->setCurrentPage(1);
    m_ribbon->switchPage(QRibbon::InfoRibbon);
    // The information and settings pages hide the tab bar; showTicketsPage and showHome show it
    // again.
    m_tabBar->setVisible(false);
    m_reportSearchDialog->setInfoTableMode(true);
}

void MainWidgetController::showSettingsPage()
{
    m_mainWidget->setCurrentPage(2);
    m_ribbon->switchPage(QRibbon::SystemRibbon);
    m_tabBar->setVisible(false);
}

// The report pages are reached only from the ticket area, where the info
// page is hidden by the main stack.
bool MainWidgetController::isReportShown() const
{
    return m_mainWidget->currentPage() == 0 &&
           m_ticketArea->stack()->currentWidget() == m_reportPage;
}

void MainWidgetController::onNavigationIndxChanged(int index)
{
    // Leaving the information page, whichever index comes next, first asks to save its modified
    // tables; indices other than 0 to 2 change nothing else.
    if (m_navigationBar->previousIndex() == 1)
        m_infoPage->confirmSaveModifiedTables();
    switch (index) {
    case 0:
        showTicketsPage();
        break;
    case 1:
        showInfoListPage();
        break;
    case 2:
        showSettingsPage();
        break;
    default:
        break;
    }
}

// Options 4 to 7 act on the ticket selected in the picker: the right-clicked
// button is the selected one.
void MainWidgetController::onTicketRequested(const QString &folderName, const QString &ticketName,
                                             int option)
{
    // 0 opens the ticket's tab, 1 the batch report, 2 the design page and 3 the print-record
    // report.
    switch (option) {
    case 0:
        openTicketTab(folderName, ticketName);
        break;
    case 1:
        openBatchReport(folderName, ticketName);
        break;
    case 2:
        onAboutToDesign(folderName, ticketName);
        break;
    case 3:
        openQueryReport(folderName, ticketName);
        break;
    case 4:
        onCopyTicketRequested();
        break;
    case 5:
        onCutTicketRequested();
        break;
    case 6:
        onRenameTicketRequested();
        break;
    case 7:
        onDeleteTicketRequested();
        break;
    default:
        break;
    }
}

void MainWidgetController::onSearchResultTicketClicked(const Search_Result &result)
{
    // A search result only selects the ticket in the picker; nothing is opened.
    m_picker->selectTicket(result.folderName, result.ticketName);
}

// The information page counts as shown by the main stack, which the
// navigation bar follows.
bool MainWidgetController::canClose()
{
    if (m_mainWidget->currentPage() == 1)
        m_infoPage->confirmSaveModifiedTables();
    // A visible design page that refuses to quit keeps the window open; the checks after it are
    // then skipped.
    if (!m_designPage->isHidden() && !m_designPage->quitDesign())
        return false;
    // Unsaved report edits get their question too; a failed save keeps the
    // window and the edits.
    if (isReportShown() && !m_reportPage->confirmSaveBeforeBack())
        return false;
    // Tickets that are not modified stay open; a failed save keeps the tab
    // and the window.
    for (const QString &ticketName : m_tabBar->openTicketNames()) {
        // A name without a fill-in widget is skipped; each modified ticket goes through
        // closeTicketTab, and the first refusal stops the loop.
        FillInWidget *page = m_fillInPage->fillInWidget(ticketName);
        if (page && page->isModified() && !closeTicketTab(ticketName))
            return false;
    }
    return true;
}

void MainWidgetController::showBox(const QString &headline, const QString &detail, int icon)
{
    // The int is cast to MessageIconKind. The false flag asks for a box that only informs, as with
    // the dialog's other messages.
    showMessageBox(headline, detail, MessageIconKind(icon), false, StandardBoxSize);
}

bool MainWidgetController::askBox(const QString &headline, const QString &detail)
{
    // Always uses the Tips icon and asks a question; the box's answer is returned as is.
    return showMessageBox(headline, detail, Tips, true, StandardBoxSize);
}
