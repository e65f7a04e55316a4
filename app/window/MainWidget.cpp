/*
 * Assembles the central widget: a horizontal root layout holds the navigation bar on the left and,
 * on the right, a column of tab bar, ribbon and page stack. buildPages fills the stack, and all
 * parts are then handed to MainWidgetController, which holds every signal connection and page
 * switch. The remaining methods forward to the stack, the controller or the settings page, or
 * return the parts.
 */
#include "MainWidget.h"

#include "Batch_Query_Report.h"
#include "DesignWorkSpace.h"
#include "InfoWidget.h"
#include "MainWidgetController.h"
#include "NavigationBar.h"
#include "QRibbon.h"
#include "SettingsWidget.h"
#include "TicketManagementWidget.h"
#include "TopTabBar.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

MainWidget::MainWidget(QWidget *parent) : QWidget(parent)
{
    m_rootLayout = new QHBoxLayout;
    m_rootLayout->setSpacing(0);
    m_rootLayout->setContentsMargins(0, 0, 0, 0);
    setLayout(m_rootLayout);

    m_navigationBar = new NavigationBar;
    m_rootLayout->addWidget(m_navigationBar);

    m_rightLayout = new QVBoxLayout;
    m_rightLayout->setSpacing(0);
    m_rightLayout->setContentsMargins(0, 0, 0, 0);
    m_rootLayout->addLayout(m_rightLayout);

    m_tabBar = new TopTabBar;
    // Only the ribbon gets a parent here; the tab bar, navigation bar and stack get this widget as
    // parent when their layouts are installed.
    m_ribbon = new QRibbon(this);
    m_pageStack = new QStackedWidget;
    m_rightLayout->addWidget(m_tabBar);
    m_rightLayout->addWidget(m_ribbon);
    m_rightLayout->addWidget(m_pageStack);

    // Must come before the controller is built, because the controller reads the report and design
    // pages from m_ticketArea.
    buildPages();

    m_controller = new MainWidgetController(
        this, m_tabBar, m_ribbon, m_navigationBar, m_ticketArea, m_infoPage, m_settingsPage,
        m_ticketArea->batchQueryReport(), m_ticketArea->designWorkSpace());
}

void MainWidget::buildPages()
{
    m_ticketArea = new TicketManagementWidget(this);
    m_infoPage = new InfoWidget(this);
    m_settingsPage = new SettingsWidget(this);
    // These indices are the page numbers that setCurrentPage and currentPage use; the controller
    // relies on 0, 1 and 2 meaning ticket area, information and settings.
    m_pageStack->insertWidget(0, m_ticketArea);
    m_pageStack->insertWidget(1, m_infoPage);
    m_pageStack->insertWidget(2, m_settingsPage);
}

void MainWidget::setCurrentPage(int index)
{
    m_pageStack->setCurrentIndex(index);
}

int MainWidget::currentPage() const
{
    return m_pageStack->currentIndex();
}

bool MainWidget::canClose()
{
    return m_controller->canClose();
}

void MainWidget::showUpdateAvailable()
{
    m_settingsPage->showUpdateAvailable();
}

NavigationBar *MainWidget::navigationBar() const
{
    return m_navigationBar;
}

TopTabBar *MainWidget::tabBar() const
{
    return m_tabBar;
}

InfoWidget *MainWidget::infoWidget() const
{
    return m_infoPage;
}

QRibbon *MainWidget::ribbon() const
{
    return m_ribbon;
}

TicketManagementWidget *MainWidget::ticketArea() const
{
    return m_ticketArea;
}

SettingsWidget *MainWidget::settingsPage() const
{
    return m_settingsPage;
}

MainWidgetController *MainWidget::controller() const
{
    return m_controller;
}
