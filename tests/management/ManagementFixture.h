#ifndef MANAGEMENTFIXTURE_H
#define MANAGEMENTFIXTURE_H

#include "DAOFactory.h"
#include "ShellGlobals.h"
#include "TicketsTemplateFacade.h"
#include "datastore/DataStoreFixture.h"

#include <QPixmap>
#include <memory>

// A fresh main database with helpers for folder rows and templates.
class ManagementFixture : public DataStoreFixture
{
public:
    // A FolderOrder row as an older database may hold it, position as given.
    static bool addFolderRow(const QString &name, int order)
    {
        return exec(QStringLiteral("INSERT INTO FolderOrder (OrderOfFolder, FolderName) "
                                   "VALUES (?, ?)"),
                    {order, name});
    }

    // A template with its data tables; the picture becomes its background.
    static bool addTicket(const QString &folder, const QString &ticket,
                          const QPixmap &picture = QPixmap())
    {
        TicketsTemplate row;
        row.setFolderName(folder);
        row.setTicketName(ticket);
        row.setBackgroundPicture(pixmapToPngBytes(picture));
        std::unique_ptr<TicketsTemplateFacade> facade(createTicketsTemplateFacade());
        return facade->addTemplate(row, QStringLiteral("GGJQ.cr2"));
    }

    // "position|name" in position order.
    static QStringList folderRows()
    {
        return rows(QStringLiteral(
            "SELECT OrderOfFolder, FolderName FROM FolderOrder ORDER BY OrderOfFolder, id"));
    }

    static QStringList ticketsOf(const QString &folder)
    {
        return rows(QStringLiteral("SELECT ticketName FROM TicketsTemplate WHERE folderName = ? "
                                   "ORDER BY ticketName"),
                    {folder});
    }

    static QString idOf(const QString &ticket)
    {
        return rows(QStringLiteral("SELECT id FROM TicketsTemplate WHERE ticketName = ?"), {ticket})
            .value(0);
    }
};

#endif // MANAGEMENTFIXTURE_H
