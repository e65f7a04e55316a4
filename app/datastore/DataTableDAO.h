#ifndef DATATABLEDAO_H
#define DATATABLEDAO_H

#include "DAOProtocol.h"
#include "TicketsDetail.h"
#include "WidgetData.h"

#include <QList>

// The shared work on a template's data tables (batch rows "Batch_<id>" and
// print records "Query_<id>"): key column id and one data column per control
// object, named by widgetName, typed by widgetType, in the order of the
// template's TicketsDetail rows. Opens no transaction; callers hold one and
// roll back on false. A template id that is not a decimal number (for example
// "-1" of a missing template) fails at once.
class DataTableDAO : public DAOProtocol
{
public:
    bool importFromOldDatabase() override;
    bool createTable(const QString &databaseName) override;

    // "INTEGER" for check boxes (6), "BLOB" for pictures (10), else "TEXT".
    static QString columnType(int widgetType);

    bool createDataTable(const QString &templateId, const QString &databaseName);
    // Makes the table with the columns when there is none yet.
    bool addDataColumns(const QString &templateId, const QList<TicketsDetail> &controls,
                        const QString &databaseName);
    bool keepDataColumns(const QString &templateId, const QList<TicketsDetail> &controls);
    bool dropDataTable(const QString &templateId);
    bool copyDataTable(const QString &sourceTemplateId, const QString &newTemplateId,
                       const QList<TicketsDetail> &controls);

protected:
    explicit DataTableDAO(int tableKind);

    QString tableOf(const QString &templateId) const;
    bool renameDataColumns(const QString &templateId, const QList<TicketsDetail> &controls);
    WIDGET_DATA readRecord(const QString &templateId, int recordId, const WIDGET_DATA &controls);

private:
    QString scratchTable() const;
    static bool countColumns(const QSqlDatabase &db, const QString &table, int *columns);
    static bool isUnusedTable(const QSqlDatabase &db, const QString &table, int columns,
                              bool *unused);
    static bool replaceUnusedTable(const QSqlDatabase &db, const QString &table,
                                   const QList<TicketsDetail> &controls);

    int m_tableKind;
};

#endif // DATATABLEDAO_H
