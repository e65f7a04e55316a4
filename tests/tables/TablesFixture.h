#ifndef TABLESFIXTURE_H
#define TABLESFIXTURE_H

#include "DAOFactory.h"
#include "InfoSummaryFacade.h"
#include "InfoTableService.h"
#include "TicketsDetailFacade.h"
#include "TicketsTemplateFacade.h"
#include "datastore/DataStoreFixture.h"

#include <QPair>
#include <QSqlDatabase>
#include <memory>

// A fresh main database with templates and information tables made through
// the data store, and bulk rows written straight into their data tables.
class TablesFixture : public DataStoreFixture
{
public:
    // A template with one control per (name, kind); returns its id.
    static QString addTicket(const QString &ticket, const QList<QPair<QString, int>> &controls)
    {
        QList<TicketsDetail> added;
        for (const auto &control : controls)
            added << DataStoreFixture::control(ticket, control.first, control.second);
        return addTicket(ticket, added);
    }

    // A template with these controls (their ticket names set); returns its id.
    static QString addTicket(const QString &ticket, const QList<TicketsDetail> &added)
    {
        TicketsTemplate row;
        row.setFolderName(QStringLiteral("Folder"));
        row.setTicketName(ticket);
        std::unique_ptr<TicketsTemplateFacade> templates(createTicketsTemplateFacade());
        if (!templates->addTemplate(row, QStringLiteral("GGJQ.cr2")))
            return QString();
        std::unique_ptr<TicketsDetailFacade> details(createTicketsDetailFacade());
        if (!details->saveDetailChanges({}, added, {}))
            return QString();
        return details->templateId(ticket);
    }

    // An information table with text columns; returns its data table.
    static QString addInfoTable(const QString &name, int position, const QStringList &columns)
    {
        std::unique_ptr<InfoTableService> service(createInfoTableService());
        InfoSummary own;
        own.setInfoName(name);
        own.setColumnName(QStringLiteral("id"));
        own.setTableSort(position);
        if (!service->createInfoTable(own))
            return QString();
        for (const QString &column : columns) {
            if (!service->addColumn(name, column))
                return QString();
        }
        return InfoSummaryFacade().dataTableName(name);
    }

    // Rows of values (a null QVariant is NULL) in one transaction.
    static bool addRows(const QString &table, const QStringList &columns,
                        const QList<QVariantList> &rows)
    {
        QSqlDatabase database = mainConnection.database();
        if (!database.transaction())
            return false;
        QStringList quoted;
        for (const QString &column : columns)
            quoted << QLatin1Char('"') + column + QLatin1Char('"');
        const QString marks = QStringLiteral("?,").repeated(columns.size()).chopped(1);
        const QString statement = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                      .arg(table, quoted.join(QLatin1Char(',')), marks);
        for (const QVariantList &row : rows) {
            if (!exec(statement, row)) {
                database.rollback();
                return false;
            }
        }
        return database.commit();
    }

    // Makes every UPDATE of the table fail, as a constraint would.
    static bool refuseUpdates(const QString &table)
    {
        return exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON \"%1\" BEGIN SELECT "
                                   "RAISE(ABORT, 'refused'); END")
                        .arg(table));
    }
};

#endif // TABLESFIXTURE_H
