/*
 * Builds the ticket area as a margin-free vertical layout holding one stacked widget with four
 * pages, and brings a page to the front by its page code. The accessors hand out the pages
 * themselves, so callers drive each page directly. The stack owns the pages.
 */
#include "TicketManagementWidget.h"

#include "Batch_Query_Report.h"
#include "DesignWorkSpace.h"
#include "FillInWorkSpace.h"
#include "PickupTicketWidget.h"

#include <QPainter>
#include <QStackedWidget>
#include <QStyleOption>
#include <QVBoxLayout>

TicketManagementWidget::TicketManagementWidget(QWidget *parent) : QWidget(parent)
{
    // The type selector limits the white background to this widget and not to the pages. It only
    // shows because paintEvent draws PE_Widget.
    setStyleSheet(QStringLiteral("TicketManagementWidget{background-color: #FFFFFF;}"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget;
    m_layout->addWidget(m_stack);
    // The order in which pages are added fixes their stack indices, 0 to 3. addWidget reparents
    // each page to the stack, which then deletes it.
    m_picker = new PickupTicketWidget;
    m_stack->addWidget(m_picker);
    m_fillInPage = new FillInWorkSpace(this);
    m_stack->addWidget(m_fillInPage);
    m_designPage = new DesignWorkSpace;
    m_stack->addWidget(m_designPage);
    m_reportPage = new Batch_Query_Report;
    m_stack->addWidget(m_reportPage);
}

void TicketManagementWidget::switchPage(const Management_Page &page)
{
    switch (page) {
    case PickupPage:
        m_stack->setCurrentWidget(m_picker);
        break;
    case DesignPage:
        m_stack->setCurrentWidget(m_designPage);
        break;
    case FillInPage:
        m_stack->setCurrentWidget(m_fillInPage);
        break;
    case BatchReportPage:
    case PrintRecordReportPage:
        // Both report codes show the same page, and this switch tells it nothing about which rows
        // to show.
        m_stack->setCurrentWidget(m_reportPage);
        break;
    }
}

PickupTicketWidget *TicketManagementWidget::pickupTicketWidget() const
{
    return m_picker;
}

DesignWorkSpace *TicketManagementWidget::designWorkSpace() const
{
    return m_designPage;
}

QStackedWidget *TicketManagementWidget::stack() const
{
    return m_stack;
}

// A QWidget subclass paints no style-sheet background by itself. Drawing PE_Widget with an option
// taken from this widget paints the white set in the constructor.
void TicketManagementWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

Batch_Query_Report *TicketManagementWidget::batchQueryReport() const
{
    return m_reportPage;
}

FillInWorkSpace *TicketManagementWidget::fillInWorkSpace() const
{
    return m_fillInPage;
}
