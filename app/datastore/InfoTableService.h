#ifndef INFOTABLESERVICE_H
#define INFOTABLESERVICE_H

#include "InfoSummary.h"
#include "InfoSummaryDAO.h"

#include <QList>

// What the pages use of the information tables: the operations of
// InfoSummaryDAO, with the data table looked up by name where the DAO wants
// it, and a list of pending rows whose tab positions are written in one
// batch. Made for one task and then deleted; the pending list is never
// emptied. A new table or column name that fails validatedName is refused
// with false before anything is written.
class InfoTableService
{
public:
    InfoTableService() = default;

    QStringList infoTableNames();
    InfoSummary infoTableSummary(const QString &infoName);
    bool createInfoTable(const InfoSummary &summary);
    bool importInfoTable(const InfoSummary &summary, const QStringList &columns,
                         const QList<QStringList> &values, int rowCount);
    bool renameInfoTable(const QString &oldName, const QString &newName);
    bool copyInfoTable(const QString &source, const QString &newName, const int &position);
    bool deleteInfoTable(const QString &infoName);
    bool swapTableSort(int from, int to, int spare);
    void appendPendingSummary(const InfoSummary &summary);
    bool updateTableSorts();
    bool insertPendingSummaries();
    bool setProtected(const QString &infoName, bool value, const QString &column);
    bool isProtected(const QString &infoName);
    bool addColumn(const QString &infoName, const QString &column);
    bool columnExists(const QString &infoName, const QString &column);
    bool renameColumn(const QString &infoName, const QString &oldName, const QString &newName);
    bool deleteColumn(const QString &infoName, const QString &column);
    QStringList columnNames(const QString &infoName);
    QStringList columnValues(const QString &infoName, const QString &column);
    QStringList rowValues(const QString &infoName, const QStringList &columns, const int &row);
    QStringList columnValuesOfTable(const QString &table, const QString &column);
    // One row of a data table named directly (a ticket's "Batch_" table):
    // one text per listed column, "" where the table lacks the column or the
    // row.
    QStringList rowValuesOfTable(const QString &table, const QStringList &columns, int row);
    // The same for up to count rows from that offset on, one list per row
    // the table has; *ok, when given, is false when the table could not be
    // read (or is not there).
    QList<QStringList> rowsValuesOfTable(const QString &table, const QStringList &columns,
                                         int firstRow, int count, bool *ok = nullptr);
    int rowCountOfTable(const QString &table);
    int rowCount(const QString &infoName);

private:
    QString dataTableOf(const QString &infoName);

    QList<InfoSummary> m_pendingSummaries;
    InfoSummaryDAO m_dao;
};

#endif // INFOTABLESERVICE_H
