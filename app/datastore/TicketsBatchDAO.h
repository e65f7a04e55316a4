#ifndef TICKETSBATCHDAO_H
#define TICKETSBATCHDAO_H

#include "DataTableDAO.h"

#include <functional>

// The batch table "Batch_<id>" of a template: one row per ticket to print in
// a batch.
class TicketsBatchDAO : public DataTableDAO
{
public:
    TicketsBatchDAO();

    // Gives the data columns the listed controls' names and types, keeping
    // the values and row ids by position; the list is the complete control
    // list in column order.
    bool rebuildDataColumns(const QString &templateId, const QList<TicketsDetail> &controls);
    // The given items with the values of row recordId; empty when there is
    // no such row or a listed control has no column.
    WIDGET_DATA record(const QString &templateId, int recordId, const WIDGET_DATA &controls);

    // Stores one row: its texts in the order of the columns given to
    // importRows; false when the row could not be stored.
    using RowStore = std::function<bool(const QStringList &values)>;
    // Rows streamed into the table in one transaction: with replace, every
    // stored row is removed first. rows hands each row to the RowStore it is
    // given and returns false to fail the whole import (a read that broke
    // off). True only after the commit; otherwise the table is as it was.
    bool importRows(const QString &templateId, const QStringList &columns, bool replace,
                    const std::function<bool(const RowStore &store)> &rows);
};

#endif // TICKETSBATCHDAO_H
