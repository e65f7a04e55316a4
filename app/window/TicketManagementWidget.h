#ifndef TICKETMANAGEMENTWIDGET_H
#define TICKETMANAGEMENTWIDGET_H

#include <QWidget>

class Batch_Query_Report;
class DesignWorkSpace;
class FillInWorkSpace;
class PickupTicketWidget;
class QStackedWidget;
class QVBoxLayout;

// The page of the ticket area that the caller wants in front.
enum Management_Page
{
    PickupPage = 0,
    DesignPage = 1,
    FillInPage = 2,
    BatchReportPage = 3,
    PrintRecordReportPage = 4
};

// The ticket area: a stack of the picker (index 0), the fill-in page (1), the
// design page (2) and the report page (3) of a template's batch rows or print
// records.
class TicketManagementWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TicketManagementWidget(QWidget *parent = nullptr);

    // Codes outside 0 to 4 change nothing; 3 and 4 both show the report page.
    void switchPage(const Management_Page &page);
    PickupTicketWidget *pickupTicketWidget() const;
    Batch_Query_Report *batchQueryReport() const;
    DesignWorkSpace *designWorkSpace() const;
    FillInWorkSpace *fillInWorkSpace() const;
    QStackedWidget *stack() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_layout = nullptr;
    QStackedWidget *m_stack = nullptr;
    PickupTicketWidget *m_picker = nullptr;
    FillInWorkSpace *m_fillInPage = nullptr;
    DesignWorkSpace *m_designPage = nullptr;
    Batch_Query_Report *m_reportPage = nullptr;
};

#endif // TICKETMANAGEMENTWIDGET_H
