#ifndef TICKETSBATCHDAO_H
#define TICKETSBATCHDAO_H

#include "DataTableDAO.h"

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
};

#endif // TICKETSBATCHDAO_H
