#include "TicketsBatchDAO.h"

TicketsBatchDAO::TicketsBatchDAO() : DataTableDAO(1) {}

bool TicketsBatchDAO::rebuildDataColumns(const QString &templateId,
                                         const QList<TicketsDetail> &controls)
{
    return renameDataColumns(templateId, controls);
}

WIDGET_DATA TicketsBatchDAO::record(const QString &templateId, int recordId,
                                    const WIDGET_DATA &controls)
{
    return readRecord(templateId, recordId, controls);
}
