#ifndef TICKETSDETAILFACADE_H
#define TICKETSDETAILFACADE_H

#include "TicketsDetailDAO.h"

// The pages' access to the control-object rows and the print records of a
// template; every call forwards to the data-access object on the main
// database.
class TicketsDetailFacade
{
public:
    TicketsDetailFacade() = default;

    QString templateId(const QString &ticketName);
    QList<TicketsDetail> widgetList(const QString &ticketName);
    QHash<QString, TicketsDetail> ticketDetails(const QString &ticketName,
                                                const QString &databaseName);
    bool addPrintRecord(const QString &ticketName, const WIDGET_DATA &values);
    bool modifyPrintRecord(const QString &ticketName, const WIDGET_DATA &values, int recordId);
    WIDGET_DATA printRecord(const QString &ticketName, int recordId);
    WIDGET_DATA batchRecord(const QString &ticketName, int recordId);
    bool saveDetailChanges(const QList<TicketsDetailDAO::Change> &changed,
                           const QList<TicketsDetail> &added, const QList<TicketsDetail> &removed);

private:
    TicketsDetailDAO m_dao;
};

#endif // TICKETSDETAILFACADE_H
