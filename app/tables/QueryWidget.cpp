/*
 * The print-history panel: a title bar with a keyword search box over a Batch_Query_Report. The
 * setters pass the template's kind, ticket, folder and record straight to the report. The report's
 * double clicks are forwarded through this widget's own signal. A search that finds nothing resets
 * the report's search cursor and tells the user.
 */
#include "QueryWidget.h"

#include "Batch_Query_Report.h"
#include "InputSearchWidget.h"
#include "MessageBoxes.h"
#include "StyleHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpacerItem>
#include <QStyleOption>
#include <QVBoxLayout>

QueryWidget::QueryWidget(QWidget *parent) : QWidget(parent)
{
    setStyleSheet(styleSheet() + QStringLiteral("QueryWidget{background-color: #FFFFFF;}"));
    m_title = new QLabel(tr("Print history"));
    setFontHinting(m_title);
    m_title->setStyleSheet(m_title->styleSheet() +
                           QStringLiteral("QLabel{font-size: 20px; color: #404040;}"));
    m_searchBox = new InputSearchWidget(2, tr("Please Enter The Keyword"), tr("Search"));
    auto *titleBar = new QWidget(this);
    // The title bar has a fixed height of 51 px. The title gets stretch 1 and the search box
    // stretch 2, and the wide expanding spacer between them pushes the box to the right.
    titleBar->setFixedHeight(51);
    m_titleLayout = new QHBoxLayout(titleBar);
    m_titleLayout->addWidget(m_title, 1);
    m_titleLayout->addItem(
        new QSpacerItem(2000, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    m_titleLayout->addWidget(m_searchBox, 2);
    m_report = new Batch_Query_Report;
    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->addWidget(titleBar);
    m_mainLayout->addWidget(m_report);

    // Signal-to-signal connection: a double-clicked record is re-emitted unchanged as this
    // widget's doubleClickedRec.
    connect(m_report, &Batch_Query_Report::doubleClickedRec, this, &QueryWidget::doubleClickedRec);
    connect(m_searchBox, &InputSearchWidget::dosSearch, this, &QueryWidget::onSearchReportContent);
    // Return in the box searches as the button does.
    connect(m_searchBox->lineEdit(), &QLineEdit::returnPressed, m_searchBox,
            [this] { m_searchBox->onClickedSearch(); });
}

void QueryWidget::setReportTicket(int reportKind, const QString &ticketName,
                                  const QString &folderName)
{
    m_report->setReportKind(reportKind);
    m_report->setTicketName(ticketName);
    m_report->setFolderName(folderName);
}

void QueryWidget::refreshReport()
{
    m_report->refresh();
}

void QueryWidget::setCurrentRecordId(int recordId)
{
    m_report->setRecordId(recordId);
}

Batch_Query_Report *QueryWidget::report() const
{
    return m_report;
}

void QueryWidget::onSearchReportContent(bool isPrecise, const QString &searchContent)
{
    // An empty keyword, or no further match, resets the report's search cursor so that the next
    // search starts again from the beginning, and shows a tip.
    if (!searchContent.isEmpty() && m_report->searchContent(isPrecise, searchContent))
        return;
    m_report->resetSearchCursor();
    showMessageBox(tr("Can not find what you are search, \nor at the end of the table!"), QString(),
                   Tips, false, StandardBoxSize);
}

// Draws the style's widget primitive so that the white background from the constructor's style
// sheet is painted.
void QueryWidget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
