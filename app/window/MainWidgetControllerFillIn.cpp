// The fill-in commands of the main widget controller: the ticket tabs, their
// closing, the print records of printed tickets and a stored record shown
// again for filling in.

#include "MainWidgetController.h"

#include "Batch_Query_Report.h"
#include "FillInWidget.h"
#include "FillInWorkSpace.h"
#include "HistoryRecord.h"
#include "MainWidget.h"
#include "MessageBoxes.h"
#include "NavigationBar.h"
#include "QRibbon.h"
#include "QueryWidget.h"
#include "TicketManagementWidget.h"
#include "TopTabBar.h"
#include "WorkSpace.h"

// Adding the tab makes it current, and the tab bar's tabClicked re-enters
// here: the nested run finds the name already listed and only switches
// pages, since the fill-in widget is created after the tab.
void MainWidgetController::openTicketTab(const QString &folderName, const QString &ticketName)
{
    m_ribbon->switchPage(QRibbon::PrintRibbon);
    m_navigationBar->setVisible(true);
    m_navigationBar->setCurrentIndex(0);
    m_mainWidget->setCurrentPage(0);
    if (m_tabBar->containsTicket(ticketName)) {
        m_tabBar->selectTicketTab(ticketName);
        m_ticketArea->switchPage(FillInPage);
        m_fillInPage->setCurrentTicket(ticketName);
        return;
    }
    addFillInTab(folderName, ticketName);
    m_history->addRecord(folderName, ticketName);
}

void MainWidgetController::addFillInTab(const QString &folderName, const QString &ticketName)
{
    m_tabBar->addTicketTab(folderName, ticketName);
    const int index = m_fillInPage->openTicket(folderName, ticketName);
    m_ticketArea->switchPage(FillInPage);
    m_fillInPage->setCurrentFillInWidget(index);
}

// Passing through the home view first makes the tab bar fall back to the
// home tab when this ticket's tab is removed later.
void MainWidgetController::showTicketTab(const QString &ticketName)
{
    if (!m_tabBar->containsTicket(ticketName))
        return;
    showHome();
    m_tabBar->selectTicketTab(ticketName);
}

// False when the user cancelled or the values could not be saved: the tab
// stays, with what was typed.
bool MainWidgetController::closeTicketTab(const QString &ticketName)
{
    if (!confirmSaveTicket(ticketName))
        return false;
    m_tabBar->removeTicketTab(ticketName);
    m_fillInPage->closeTicket(ticketName);
    return true;
}

// Brings a modified ticket to the front and asks about its values; true when
// they may be dropped or replaced.
bool MainWidgetController::confirmSaveTicket(const QString &ticketName)
{
    FillInWidget *page = m_fillInPage->fillInWidget(ticketName);
    showTicketTab(ticketName);
    if (!page || !page->isModified())
        return true;
    switch (askSaveModification()) {
    case SaveAnswer:
        m_fillInPage->onSaveCurrentWorkSpaceRequested();
        return !page->isModified();
    case DontSaveAnswer:
        return true;
    default:
        return false;
    }
}

void MainWidgetController::onTabAboutToClose(const QString &ticketName)
{
    closeTicketTab(ticketName);
}

void MainWidgetController::onQuitPrintRequested()
{
    const QString ticketName = m_fillInPage->currentTicketName();
    if (!ticketName.isEmpty())
        onTabAboutToClose(ticketName);
}

// A print record that cannot be stored is warned about by the fill-in area,
// which keeps the page modified.
// The record replaces the values shown, so unsaved values of the open ticket
// are asked about first; Cancel keeps the report view.
void MainWidgetController::onShowPrintRecord(const WIDGET_DATA &values, int recordId)
{
    const QString ticketName = m_reportPage->ticketName();
    const QString folderName = m_reportPage->folderName();
    FillInWidget *open = m_fillInPage->fillInWidget(ticketName);
    if (open && open->isModified()) {
        const int answer = askSaveModification();
        if (answer == SaveAnswer) {
            m_fillInPage->setCurrentTicket(ticketName);
            m_fillInPage->onSaveCurrentWorkSpaceRequested();
            if (open->isModified())
                return;
        } else if (answer != DontSaveAnswer) {
            return;
        }
    }
    if (m_tabBar->containsTicket(ticketName))
        openTicketTab(folderName, ticketName);
    else
        addFillInTab(folderName, ticketName);
    m_tabBar->setVisible(true);
    FillInWidget *page = m_fillInPage->currentFillInWidget();
    if (!page)
        return;
    WorkSpace *workSpace = page->workSpace();
    workSpace->clearWorkSpace();
    workSpace->setWorkMode(WorkSpace::RecordMode);
    workSpace->loadWidgetData(values);
    page->queryWidget()->refreshReport();
    page->queryWidget()->setCurrentRecordId(recordId);
}
