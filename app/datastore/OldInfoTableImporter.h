#ifndef OLDINFOTABLEIMPORTER_H
#define OLDINFOTABLEIMPORTER_H

#include "InfoSummary.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>

class DAOProtocol;
class QSqlQuery;

// Copies the older version's information tables for InfoSummaryDAO: first
// the description table "资料总表" into InfoSummary, creating one data table
// "Info_<id>" per information table (numbered by the table's "id" row), then
// the rows of each old data table "资料表_" + name. Names from the old file
// pass the name rule before they become column names; values are bound.
class OldInfoTableImporter
{
public:
    // Reads through the DAO's legacy source, writes into database.
    OldInfoTableImporter(DAOProtocol *dao, const QSqlDatabase &database);

    // True only when every description row arrived; fills importedNames and
    // importedTables (information table -> data table).
    bool importSummary(QStringList &importedNames, QHash<QString, QString> &importedTables);
    // True only when every row of every noted table arrived; nothing to copy
    // is no failure.
    bool importDataTables(const QStringList &importedNames,
                          const QHash<QString, QString> &importedTables);

    static InfoSummary applyOldColumn(const QString &oldName, const QVariant &value,
                                      InfoSummary record);

private:
    QList<InfoSummary> readSummaryRows(bool *read);
    bool addSummaryRow(const InfoSummary &row, QString *createdTable);
    bool insertSummaryRow(const InfoSummary &row, QString *createdTable);
    bool addDataColumn(const QString &table, const QString &column);
    static QString insertDataRowStatement(const QString &table, const QStringList &columns);
    static bool insertDataRow(QSqlQuery &insert, const QVariantList &values);
    bool copyDataTable(const QString &infoName, const QString &table);
    QString keyRowId(const QString &infoName);
    bool tableExists(const QString &table);

    DAOProtocol *m_dao;
    QSqlDatabase m_database;
};

#endif // OLDINFOTABLEIMPORTER_H
