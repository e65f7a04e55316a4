#ifndef TICKETSQUERYDAO_H
#define TICKETSQUERYDAO_H

#include "DataTableDAO.h"

// The print-record table "Query_<id>" of a template: one row per saved or
// printed ticket.
class TicketsQueryDAO : public DataTableDAO
{
public:
    TicketsQueryDAO();

    // Gives the data columns the listed controls' names and types, keeping
    // the values and record ids by position.
    bool rebuildDataTable(const QString &templateId, const QList<TicketsDetail> &controls);
    bool insertRecord(const QString &templateId, const WIDGET_DATA &values);
    // False also when no record has that id.
    bool updateRecord(const QString &templateId, int recordId, const WIDGET_DATA &values);
    // The given items with the values of record recordId, matched by name;
    // empty when there is no such record.
    WIDGET_DATA selectRecord(const QString &templateId, int recordId, const WIDGET_DATA &controls);
};

#endif // TICKETSQUERYDAO_H
