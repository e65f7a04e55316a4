#ifndef QUERYWIDGET_H
#define QUERYWIDGET_H

#include "WidgetData.h"

#include <QWidget>

class Batch_Query_Report;
class InputSearchWidget;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The print history below the fill-in page: a title bar with a key-word
// search and the template's print-record page, whose double clicks it passes
// on.
class QueryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QueryWidget(QWidget *parent = nullptr);

    void setReportTicket(int reportKind, const QString &ticketName, const QString &folderName);
    void refreshReport();
    void setCurrentRecordId(int recordId);
    Batch_Query_Report *report() const;

signals:
    void doubleClickedRec(WIDGET_DATA wData, int recId);

public slots:
    void onSearchReportContent(bool isPrecise = false, const QString &searchContent = QString());

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_mainLayout = nullptr;
    QHBoxLayout *m_titleLayout = nullptr;
    QLabel *m_title = nullptr;
    InputSearchWidget *m_searchBox = nullptr;
    Batch_Query_Report *m_report = nullptr;
};

#endif // QUERYWIDGET_H
