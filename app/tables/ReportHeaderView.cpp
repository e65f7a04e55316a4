/*
 * A horizontal header that guards sorting. A press on a section while its page holds unsaved edits
 * asks to save them first. The press reaches QHeaderView, which sorts, only once the edits are
 * saved, when none are pending, or when there is no page.
 */
#include "ReportHeaderView.h"

#include "ErrorMessage.h"
#include "MessageBoxes.h"
#include "ReportSpace.h"

#include <QMouseEvent>

ReportHeaderView::ReportHeaderView(Qt::Orientation orientation, ReportSpace *page)
    : QHeaderView(orientation, page), m_page(page)
{
    setSectionsClickable(true);
}

void ReportHeaderView::mousePressEvent(QMouseEvent *event)
{
    if (m_page && m_page->isDirty()) {
        if (!showMessageBox(tr("Save modified data before sort column?"),
                            tr("If you do not save, you cannot sort !"), Tips, true,
                            StandardBoxSize)) {
            // Accepting the press without passing it on leaves the sort order as it was.
            event->accept();
            return;
        }
        // A failed save keeps the edits; sorting now would drop them.
        if (m_page->saveTable() != ErrorMessage::NoError) {
            showMessageBox(tr("Save modified data error!"), saveFailureDetail(), Warning, false,
                           StandardBoxSize);
            event->accept();
            return;
        }
    }
    QHeaderView::mousePressEvent(event);
}
