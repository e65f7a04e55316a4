#ifndef TICKETSDETAILDAO_H
#define TICKETSDETAILDAO_H

#include "DAOProtocol.h"
#include "TicketsDetail.h"
#include "TicketsTemplate.h"
#include "WidgetData.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <functional>

// Table TicketsDetail: the control-object rows of the templates, kept in step
// with each template's data tables "Batch_<id>" and "Query_<id>" (one data
// column per control, in the order of the rows). Operations without a
// transaction of their own are called inside the caller's.
class TicketsDetailDAO : public DAOProtocol
{
public:
    // A changed row: the stored row (named by ticketName and widgetName),
    // then all its new values.
    typedef QPair<TicketsDetail, TicketsDetail> Change;

    TicketsDetailDAO();

    void setImportIntoMainDb(bool intoMain) { m_importIntoMainDb = intoMain; }
    // Copies the older version's control table: template by template, each
    // with its data columns; true only when every row arrived.
    bool importFromOldDatabase() override;
    bool createTable(const QString &databaseName) override;
    // Reads the older version's control table row by row, converted; writes
    // nothing. False when the table cannot be read.
    bool readOldDetails(const std::function<void(const TicketsDetail &)> &perRow);

    // The template's id as decimal text; "-1" when there is none.
    TicketsDetail applyOldColumn(const QVariant &oldName, const QVariant &value,
                                 TicketsDetail record);
    void convertOldRow(TicketsDetail &record);

    QString templateId(const QString &ticketName, const QString &databaseName);
    bool insertDetails(const QList<TicketsDetail> &rows, const QString &databaseName);
    bool insertDetailsWithDataColumns(const QList<TicketsDetail> &rows,
                                      const QString &databaseName);
    bool insertDetailsWithDataColumnsInTransaction(const QList<TicketsDetail> &rows,
                                                   const QString &databaseName);
    bool insertDetailsInTransaction(const QList<TicketsDetail> &rows, const QString &databaseName);
    // A failed read sets *ok (when given) to false; an empty result with
    // *ok true means the template has no controls.
    QHash<QString, TicketsDetail> ticketDetails(const QString &ticketName,
                                                const QString &databaseName, bool *ok = nullptr);
    // The template's rows in table order, the order of its data columns.
    QList<TicketsDetail> detailRows(const QString &ticketName, const QString &databaseName,
                                    bool *ok = nullptr);
    bool copyDetailsToTicket(const QString &sourceTicketName, const QString &newTicketName);
    QList<TicketsDetail> widgetList(const QString &ticketName, bool *ok = nullptr);
    bool updateDetails(const QList<Change> &changes);
    bool updateDetailsAndDataColumns(const QList<Change> &changes);
    bool deleteDetails(const QList<TicketsDetail> &rows);
    bool deleteTicketDetails(const QList<TicketsTemplate> &templates);
    bool saveDetailChanges(const QList<Change> &changed, const QList<TicketsDetail> &added,
                           const QList<TicketsDetail> &removed);

    bool addPrintRecord(const QString &ticketName, const WIDGET_DATA &values);
    // The same inside the caller's transaction.
    bool insertPrintRecord(const QString &ticketName, const WIDGET_DATA &values);
    bool modifyPrintRecord(const QString &ticketName, const WIDGET_DATA &values, int recordId);
    WIDGET_DATA printRecord(const QString &ticketName, int recordId);
    WIDGET_DATA batchRecord(const QString &ticketName, int recordId);

private:
    bool storeOldGroup(const QList<TicketsDetail> &rows, const QString &databaseName);
    bool renameToScratchNames(const QList<Change> &changes);
    bool updateRows(const QList<Change> &changes, bool byScratchNames);
    QString mainTemplateId(const QString &ticketName);
    WIDGET_DATA emptyItems(const QString &ticketName);
    typedef std::function<WIDGET_DATA(const QString &, const WIDGET_DATA &)> RecordReader;
    WIDGET_DATA loadRecord(const QString &ticketName, const RecordReader &read);

    bool m_importIntoMainDb = false;
};

#endif // TICKETSDETAILDAO_H
