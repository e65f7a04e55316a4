/*
 * Forwards each page call to one TicketsDetailDAO held by value and returns its result unchanged;
 * only templateId supplies a database itself, the main one, while ticketDetails passes the
 * caller's database through.
 */
#include "TicketsDetailFacade.h"

#include "DataStoreHelpers.h"

QString TicketsDetailFacade::templateId(const QString &ticketName)
{
    return m_dao.templateId(ticketName, mainDatabaseName());
}

// A failed read also returns an empty list here.
QList<TicketsDetail> TicketsDetailFacade::widgetList(const QString &ticketName)
{
    return m_dao.widgetList(ticketName);
}

// No ok flag is passed, so a failed read and a template without controls both give an empty hash.
QHash<QString, TicketsDetail> TicketsDetailFacade::ticketDetails(const QString &ticketName,
                                                                 const QString &databaseName)
{
    return m_dao.ticketDetails(ticketName, databaseName);
}

bool TicketsDetailFacade::addPrintRecord(const QString &ticketName, const WIDGET_DATA &values)
{
    return m_dao.addPrintRecord(ticketName, values);
}

bool TicketsDetailFacade::modifyPrintRecord(const QString &ticketName, const WIDGET_DATA &values,
                                            int recordId)
{
    return m_dao.modifyPrintRecord(ticketName, values, recordId);
}

WIDGET_DATA TicketsDetailFacade::printRecord(const QString &ticketName, int recordId)
{
    return m_dao.printRecord(ticketName, recordId);
}

WIDGET_DATA TicketsDetailFacade::batchRecord(const QString &ticketName, int recordId)
{
    return m_dao.batchRecord(ticketName, recordId);
}

// Removal, renaming and addition run in one transaction inside the DAO.
bool TicketsDetailFacade::saveDetailChanges(const QList<TicketsDetailDAO::Change> &changed,
                                            const QList<TicketsDetail> &added,
                                            const QList<TicketsDetail> &removed)
{
    return m_dao.saveDetailChanges(changed, added, removed);
}
