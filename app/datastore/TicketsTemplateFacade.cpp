/*
 * Gives the pages a narrow interface to template storage by forwarding each call to the
 * TicketsTemplateDAO it owns. Each facade object has its own DAO. The only added logic is in the
 * fuzzy searches, which wrap the keyword in "%" so that it matches anywhere in the name.
 */
#include "TicketsTemplateFacade.h"

namespace {

QString anywhere(const QString &keyword)
{
    // "inv" becomes "%inv%". An empty keyword gives "%%", which LIKE matches against any non-null
    // name.
    return QLatin1Char('%') + keyword + QLatin1Char('%');
}

} // namespace

bool TicketsTemplateFacade::templateExists(const QString &ticketName)
{
    return m_dao.templateExists(ticketName);
}

TicketsTemplate TicketsTemplateFacade::findTemplate(const QString &folderName,
                                                    const QString &ticketName)
{
    return m_dao.findTemplate(folderName, ticketName);
}

QList<TicketsTemplate> TicketsTemplateFacade::templatesOfFolder(const QString &folderName)
{
    // No ok pointer is passed, so a failed read and an empty folder both return an empty list.
    return m_dao.templatesOfFolder(folderName);
}

QList<TicketsTemplate> TicketsTemplateFacade::fuzzySearch(const QString &keyword)
{
    // Only the wrapped keyword is passed on; any "%" or "_" inside it still acts as a wildcard.
    return m_dao.fuzzySearch(anywhere(keyword));
}

QList<TicketsTemplate> TicketsTemplateFacade::fuzzySearchInFolder(const QString &keyword,
                                                                  const QString &folderName)
{
    return m_dao.fuzzySearchInFolder(anywhere(keyword), folderName);
}

QList<TicketsTemplate> TicketsTemplateFacade::preciseSearch(const QString &ticketName)
{
    // The name is passed unchanged, so only an exact match is found.
    return m_dao.preciseSearch(ticketName);
}

QList<TicketsTemplate> TicketsTemplateFacade::preciseSearchInFolder(const QString &ticketName,
                                                                    const QString &folderName)
{
    return m_dao.preciseSearchInFolder(ticketName, folderName);
}

bool TicketsTemplateFacade::addTemplate(const TicketsTemplate &ticket, const QString &databaseName)
{
    // The database name is passed on, so a template can be added outside the main database.
    return m_dao.addTemplate(ticket, databaseName);
}

bool TicketsTemplateFacade::updateTemplateProperties(const TicketsTemplate &ticket)
{
    return m_dao.updateTemplateProperties(ticket);
}

bool TicketsTemplateFacade::updateTemplateFormula(const TicketsTemplate &ticket)
{
    return m_dao.updateTemplateFormula(ticket);
}

bool TicketsTemplateFacade::deleteTemplate(const QString &ticketName)
{
    return m_dao.deleteTemplate(ticketName);
}

bool TicketsTemplateFacade::deleteFolderTemplates(const QString &folderName)
{
    return m_dao.deleteFolderTemplates(folderName);
}

bool TicketsTemplateFacade::renameTemplate(const QString &oldTicketName, const QString &folderName,
                                           const QString &newTicketName)
{
    return m_dao.renameTemplate(oldTicketName, folderName, newTicketName);
}

bool TicketsTemplateFacade::moveTemplate(const QString &ticketName, const QString &oldFolderName,
                                         const QString &newFolderName)
{
    return m_dao.moveTemplate(ticketName, oldFolderName, newFolderName);
}

bool TicketsTemplateFacade::renameFolder(const QString &oldFolderName, const QString &newFolderName)
{
    return m_dao.renameFolder(oldFolderName, newFolderName);
}

bool TicketsTemplateFacade::copyTemplate(const TicketsTemplate &ticket, const QString &databaseName)
{
    // The record's id selects the source template, and its name and folder are used for the copy.
    return m_dao.copyTemplate(ticket, databaseName);
}
