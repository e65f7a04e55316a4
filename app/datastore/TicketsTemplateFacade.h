#ifndef TICKETSTEMPLATEFACADE_H
#define TICKETSTEMPLATEFACADE_H

#include "TicketsTemplateDAO.h"

// The pages' access to the templates of the main database: ticket picker,
// search, design canvas, print page and the main widget.
class TicketsTemplateFacade
{
public:
    TicketsTemplateFacade() = default;

    bool templateExists(const QString &ticketName);
    TicketsTemplate findTemplate(const QString &folderName, const QString &ticketName);
    QList<TicketsTemplate> templatesOfFolder(const QString &folderName);
    // The keyword matches anywhere in the ticket name; "%" and "_" in it
    // stay wildcards.
    QList<TicketsTemplate> fuzzySearch(const QString &keyword);
    QList<TicketsTemplate> fuzzySearchInFolder(const QString &keyword, const QString &folderName);
    QList<TicketsTemplate> preciseSearch(const QString &ticketName);
    QList<TicketsTemplate> preciseSearchInFolder(const QString &ticketName,
                                                 const QString &folderName);
    bool addTemplate(const TicketsTemplate &ticket, const QString &databaseName);
    bool updateTemplateProperties(const TicketsTemplate &ticket);
    bool updateTemplateFormula(const TicketsTemplate &ticket);
    bool deleteTemplate(const QString &ticketName);
    bool deleteFolderTemplates(const QString &folderName);
    bool renameTemplate(const QString &oldTicketName, const QString &folderName,
                        const QString &newTicketName);
    bool moveTemplate(const QString &ticketName, const QString &oldFolderName,
                      const QString &newFolderName);
    bool renameFolder(const QString &oldFolderName, const QString &newFolderName);
    bool copyTemplate(const TicketsTemplate &ticket, const QString &databaseName);

private:
    TicketsTemplateDAO m_dao;
};

#endif // TICKETSTEMPLATEFACADE_H
