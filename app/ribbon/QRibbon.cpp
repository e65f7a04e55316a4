/*
 * Builds the five ribbon pages, stacks them in one QStackedWidget and shows the page that
 * switchPage picks. The client-information page serves three page numbers, each with a different
 * table layout. The constructor creates the pages before setupRibbon adds them to the stack, and
 * that order also lets the minimum width count every page. The destructor deletes the pages
 * itself.
 */
#include "QRibbon.h"

#include "ShellGlobals.h"
#include "TabPageClientsInfoEdit.h"
#include "TabPageTicketDesignEdit.h"
#include "TabPageTicketManagementSW.h"
#include "TabPageTicketManagementStart.h"
#include "TabPageTicketPrint.h"

#include <QStackedWidget>
#include <QVBoxLayout>

QRibbon::QRibbon(QWidget *parent) : QWidget(parent)
{
    m_systemPage = new TabPageTicketManagementSW;
    m_startPage = new TabPageTicketManagementStart;
    m_clientsInfoPage = new TabPageClientsInfoEdit;
    m_designPage = new TabPageTicketDesignEdit;
    m_printPage = new TabPageTicketPrint;
    // This must follow the page creation above, because setupRibbon adds these pointers to the
    // stack.
    setupRibbon();
    // Each chooser refills the other one; refilling emits nothing, so no loop.
    connect(m_startPage, &TabPageTicketManagementStart::printSolutionChanged, m_printPage,
            &TabPageTicketPrint::updatePrintSolutions);
    connect(m_printPage, &TabPageTicketPrint::printSolutionChanged, m_startPage,
            &TabPageTicketManagementStart::updatePrintSolutions);
}

QRibbon::~QRibbon()
{
    // Deleting a child widget detaches it from its parent, so the stacked widget's own cleanup
    // does not delete these pages a second time.
    delete m_startPage;
    delete m_systemPage;
    delete m_clientsInfoPage;
    delete m_designPage;
    delete m_printPage;
}

void QRibbon::switchPage(int kind)
{
    switch (kind) {
    case StartRibbon:
        m_stackedWidget->setCurrentWidget(m_startPage);
        break;
    case PrintRibbon:
        m_stackedWidget->setCurrentWidget(m_printPage);
        break;
    case DesignRibbon:
        m_stackedWidget->setCurrentWidget(m_designPage);
        break;
    // The batch, print-record and info numbers all show the same page; only the table-layout call
    // differs.
    case BatchRibbon:
        m_stackedWidget->setCurrentWidget(m_clientsInfoPage);
        m_clientsInfoPage->showBatchTableLayout();
        break;
    case PrintRecordRibbon:
        m_stackedWidget->setCurrentWidget(m_clientsInfoPage);
        m_clientsInfoPage->showPrintRecordTableLayout();
        break;
    case InfoRibbon:
        m_stackedWidget->setCurrentWidget(m_clientsInfoPage);
        m_clientsInfoPage->showInfoTableLayout();
        break;
    case SystemRibbon:
        m_stackedWidget->setCurrentWidget(m_systemPage);
        break;
    default:
        break;
    }
}

void QRibbon::updatePrintSolutionCmbx()
{
    m_startPage->updatePrintSolutions();
    m_printPage->updatePrintSolutions();
}

void QRibbon::paintEvent(QPaintEvent *event)
{
    paintStyledBackground(this);
    QWidget::paintEvent(event);
}

int QRibbon::minimumRibbonWidth() const
{
    // What the widest page needs, but never so much that the window, with
    // the navigation bar (scaledPx(282)) beside the ribbon, could not be
    // 1024 px wide at the scale of a 1366-px screen: a user puts it beside
    // another window.
    const int room = scaledPx(1024 * 1920 / 1366) - scaledPx(282);
    // Worked example, if scaledPx leaves values unchanged: 1024 * 1920 / 1366 is 1439 in integer
    // arithmetic, so room is 1439 - 282 = 1157, and any wider page hint is capped at 1157.
    return qMin(m_stackedWidget->minimumSizeHint().width(), room);
}

void QRibbon::setupRibbon()
{
    setFixedHeight(scaledPx(163));

    m_mainLayout = new QVBoxLayout;
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(0);
    setLayout(m_mainLayout);

    m_stackedWidget = new QStackedWidget;
    m_mainLayout->addWidget(m_stackedWidget, 32);
    m_stackedWidget->addWidget(m_startPage);
    m_stackedWidget->addWidget(m_systemPage);
    m_stackedWidget->addWidget(m_clientsInfoPage);
    m_stackedWidget->addWidget(m_designPage);
    m_stackedWidget->addWidget(m_printPage);
    // This is valid only after all five pages are in the stack, since the stack's size hint is
    // taken from them.
    setMinimumWidth(minimumRibbonWidth());

    QSizePolicy policy = sizePolicy();
    // setFixedHeight above already pinned the minimum and maximum height, so the height stays
    // fixed under this policy.
    policy.setVerticalPolicy(QSizePolicy::Minimum);
    setSizePolicy(policy);
    setStyleSheet(styleSheet() +
                  "QRibbon{background-color: #FFFFFF; border-bottom: 1px solid #ECECEC;}");
}
