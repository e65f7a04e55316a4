/*
 * Assembles the fill-in page for one ticket and tracks whether its values are saved. A title bar
 * sits above a scroll area. The area's content holds the white work area (zoom row, ticket
 * workspace, Print and Close) and, below it, the print-record list, and both scroll as one.
 * Workspace changes set the modified flag, and save stores the workspace values through the record
 * list's report, clearing the flag on success. Double-clicking a record loads its values back into
 * the workspace, and while the page is visible a one-second timer repaints it.
 */
#include "FillInWidget.h"

#include "Batch_Query_Report.h"
#include "ControlManage.h"
#include "MessageBoxes.h"
#include "QueryWidget.h"
#include "StyleHelpers.h"
#include "WidgetFactories.h"
#include "WorkSpace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTimerEvent>
#include <QVBoxLayout>

FillInWidget::FillInWidget(const QString &folderName, const QString &ticketName, QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("FillInWidget{background-color: #F0F3F5;}"));
    setFontHinting(this);
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setSpacing(0);
    // Side margins of 28 frame the page; there are no vertical margins or spacing, so the title
    // bar meets the scroll area directly.
    m_mainLayout->setContentsMargins(28, 0, 28, 0);
    initTitleBar();
    m_contentWidget = new QWidget;
    m_contentLayout = new QVBoxLayout(m_contentWidget);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    // Top alignment collects spare height below the record list rather than between the two parts.
    m_contentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    initWorkArea(folderName, ticketName);
    initQueryWidget(folderName, ticketName);
    initScrollArea();
    // Computed after initWorkArea, because the buttons must exist by then. This is the height the
    // work area needs beyond the ticket's scene: the zoom row and the button row, each one pixel
    // less, plus 32. With a 20-pixel zoom row and a 30-pixel button row it is 19 + 29 + 32 = 80.
    m_extraHeight = (m_zoomInButton->height() - 1) + (m_printButton->height() - 1) + 32;
    scrollToTop();
}

FillInWidget::~FillInWidget() = default;

void FillInWidget::initTitleBar()
{
    m_titleBar = new QWidget;
    auto *layout = new QHBoxLayout(m_titleBar);
    auto *icon = new QLabel;
    icon->setFixedSize(20, 20);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(QStringLiteral(":/ticketFolder/Images/management.svg")));
    layout->addWidget(icon);
    // The activity, not the edit-box object of the same English name.
    m_editLabel = new QLabel(tr("Edit", "filling in a ticket"));
    // The last label is the member kept after construction; all three get the same grey 12-size
    // style.
    for (QLabel *label :
         {new QLabel(tr("Management")), new QLabel(QStringLiteral("/")), m_editLabel}) {
        setFontHinting(label);
        setLabelStyle(label, 12, QStringLiteral("#8C8C8C"));
        layout->addWidget(label);
    }
    layout->addStretch();
    m_mainLayout->addWidget(m_titleBar);
}

void FillInWidget::initWorkArea(const QString &folderName, const QString &ticketName)
{
    m_upperWidget = new QWidget;
    m_upperWidget->setObjectName(QStringLiteral("m_upperWidget"));
    m_upperWidget->setStyleSheet(
        QStringLiteral("QWidget#m_upperWidget{background-color: #FFFFFF;}"));
    // Expanding, with its minimum height set from the scene in onSceneResized, so the work area is
    // never squeezed below the ticket.
    m_upperWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_contentLayout->addWidget(m_upperWidget);
    auto *layout = new QVBoxLayout(m_upperWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_zoomInButton = createPushButton(40, 20, QString());
    setOutlinedIconButtonStyle(m_zoomInButton, QStringLiteral(":/common/Images/zoomIn.svg"),
                               QStringLiteral(":/common/Images/zoomIn_hover.svg"),
                               QStringLiteral(":/common/Images/zoomIn.svg"), 16);
    m_zoomOutButton = createPushButton(40, 20, QString());
    setOutlinedIconButtonStyle(m_zoomOutButton, QStringLiteral(":/common/Images/zoomOut.svg"),
                               QStringLiteral(":/common/Images/zoomOut_hover.svg"),
                               QStringLiteral(":/common/Images/zoomOut.svg"), 16);
    auto *zoomRow = new QHBoxLayout;
    zoomRow->setAlignment(Qt::AlignHCenter);
    zoomRow->addWidget(m_zoomInButton);
    zoomRow->addWidget(m_zoomOutButton);
    layout->addLayout(zoomRow);

    m_workSpace = new WorkSpace(folderName, ticketName, false);
    layout->addWidget(m_workSpace);

    m_printButton = createPrimaryButton(90, 30, 16, tr("Print"));
    m_closeButton = createSecondaryButton(90, 30, 16, tr("Close"));
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setAlignment(Qt::AlignHCenter);
    buttonRow->addWidget(m_printButton);
    buttonRow->addWidget(m_closeButton);
    layout->addLayout(buttonRow);

    connect(m_printButton, &QPushButton::clicked, this, &FillInWidget::printTicket);
    connect(m_closeButton, &QPushButton::clicked, this, &FillInWidget::onClickedClose);
    // Zoom goes straight to the workspace, and the page only follows the resulting scene size
    // through sceneResized.
    connect(m_zoomInButton, &QPushButton::clicked, m_workSpace, &WorkSpace::zoomIn);
    connect(m_zoomOutButton, &QPushButton::clicked, m_workSpace, &WorkSpace::zoomOut);
    connect(m_workSpace, &WorkSpace::sceneResized, this, &FillInWidget::onSceneResized);
    connect(m_workSpace, &WorkSpace::objContentChanged, this,
            &FillInWidget::onWorkSpaceContentChanged);
}

void FillInWidget::initQueryWidget(const QString &folderName, const QString &ticketName)
{
    m_queryWidget = new QueryWidget;
    m_queryWidget->setReportTicket(Batch_Query_Report::PrintRecordReport, ticketName, folderName);
    // A fixed height keeps the record list from taking the work area's room inside the scroll
    // content.
    m_queryWidget->setFixedHeight(800);
    m_contentLayout->addWidget(m_queryWidget);
    connect(m_queryWidget, &QueryWidget::doubleClickedRec, this, &FillInWidget::onDoubleClickedRec);
}

void FillInWidget::initScrollArea()
{
    m_scrollArea = new QScrollArea;
    // Resizable, so the content widget follows the scroll area's width and a vertical scroll bar
    // appears once the content is taller.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(m_contentWidget);
    m_scrollArea->setAlignment(Qt::AlignHCenter);
    m_scrollArea->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{width: 12px; background: #EEEEEE; border: none;}"
        "QScrollBar::handle:vertical{background: #D9D9D9;}"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px;}"));
    m_scrollArea->setStyleSheet(
        QStringLiteral("QScrollArea{background-color: white; border: none;}"));
    m_mainLayout->addWidget(m_scrollArea);
}

void FillInWidget::scrollToTop()
{
    m_scrollArea->verticalScrollBar()->setValue(0);
}

QString FillInWidget::ticketName() const
{
    return m_workSpace->ticketName();
}

QString FillInWidget::folderName() const
{
    return m_workSpace->folderName();
}

bool FillInWidget::checkRequiredObjs()
{
    return m_workSpace->controlManage()->checkRequiredObjs();
}

void FillInWidget::save()
{
    const bool stored = storeRecord(m_workSpace->workMode());
    // The record list refreshes whether or not the store worked, so it shows what the report now
    // holds.
    m_queryWidget->refreshReport();
    if (stored) {
        m_modified = false;
        return;
    }
    showMessageBox(tr("Save modified data error!"), saveFailureDetail(), Warning, false,
                   StandardBoxSize);
}

// False only when a store was tried and failed; a Cancel stores nothing and
// counts as done.
bool FillInWidget::storeRecord(int workMode)
{
    Batch_Query_Report *report = m_queryWidget->report();
    const QString ticket = ticketName();
    // Any mode other than 2 always adds a new record.
    if (workMode != 2)
        return report->insertRecord(ticket, m_workSpace->widgetData());
    // In mode 2, a loaded blank record is replaced in place without asking.
    if (report->isBlankRecordLoaded())
        return report->updateRecord(ticket, m_workSpace->widgetData());
    // Otherwise the user chooses: 0 adds a new record, 1 overwrites the loaded one, and anything
    // else stores nothing.
    switch (askRecordAction()) {
    case 0:
        return report->insertRecord(ticket, m_workSpace->widgetData());
    case 1:
        return report->updateRecord(ticket, m_workSpace->widgetData());
    default:
        return true;
    }
}

void FillInWidget::onDoubleClickedRec(const WIDGET_DATA &data, int recordId)
{
    Q_UNUSED(recordId)
    m_workSpace->clearWorkSpace();
    // The workspace is cleared first so that no object of the previous content remains, and record
    // mode is set before the values are loaded.
    m_workSpace->setWorkMode(WorkSpace::RecordMode);
    m_workSpace->loadWidgetData(data);
}

void FillInWidget::onSceneResized()
{
    // Example: a scene 600 high with an extra height of 80 gives a minimum of 680, and the scroll
    // area then scrolls through it.
    m_upperWidget->setMinimumHeight(m_extraHeight + int(m_workSpace->sceneSize().height()));
}

void FillInWidget::onClickedClose()
{
    // Closes nothing itself; the receiver of the ticket name removes the page.
    emit aboutToClose(ticketName());
}

void FillInWidget::onWorkSpaceContentChanged()
{
    m_modified = true;
}

void FillInWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    // A QWidget subclass paints its style-sheet background only through this primitive, so without
    // it the grey background set in the constructor would not show.
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void FillInWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Id 0 means no timer, and the check keeps a repeated show from starting a second timer.
    if (m_repaintTimerId == 0)
        m_repaintTimerId = startTimer(1000, Qt::CoarseTimer);
}

void FillInWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_repaintTimerId != 0)
        killTimer(m_repaintTimerId);
    // Reset so that the next show starts a new timer and isRepaintTimerRunning reports false.
    m_repaintTimerId = 0;
}

void FillInWidget::timerEvent(QTimerEvent *event)
{
    QWidget::timerEvent(event);
    // Other timers, including any of the base class, are passed over.
    if (event->timerId() != m_repaintTimerId)
        return;
    // repaint draws at once rather than queueing an update; the work area, the workspace's objects
    // and the page are each redrawn every second.
    m_upperWidget->repaint();
    m_workSpace->repaintAll();
    repaint();
}
