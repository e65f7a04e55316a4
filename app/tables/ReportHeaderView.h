#ifndef REPORTHEADERVIEW_H
#define REPORTHEADERVIEW_H

#include <QHeaderView>

class ReportSpace;

// The horizontal header of a table page. Sorting re-reads the table and so
// drops pending edits: a press while the page holds any first offers to save
// them, and sorts nothing unless they were saved.
class ReportHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    ReportHeaderView(Qt::Orientation orientation, ReportSpace *page);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    ReportSpace *m_page = nullptr;
};

#endif // REPORTHEADERVIEW_H
