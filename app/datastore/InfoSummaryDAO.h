#ifndef INFOSUMMARYDAO_H
#define INFOSUMMARYDAO_H

#include "DAOProtocol.h"
#include "InfoSummary.h"

#include <QHash>
#include <QList>

// Table InfoSummary and the information tables it describes: creates,
// renames, copies, deletes and locks tables, adds, renames and deletes their
// columns and reads their data tables. Every operation except createTable
// works on the main database; the writing ones run in one transaction each
// and return true only after a successful commit.
//
// Table and column names that reach the data tables are accepted only when
// they exist: a data table of the form "Info_<n>" ("Batch_<n>"/"Query_<n>"
// for the *OfTable reads) and a column that InfoSummary lists for it (for
// batch and print-record tables: a column of the table). Any other name gives
// an empty result without running SQL on a data table.
class InfoSummaryDAO : public DAOProtocol
{
public:
    InfoSummaryDAO();
    ~InfoSummaryDAO() override = default;

    // Copies the older version's description table into the own database
    // ("SWDB_TMP.ac1") and notes the information tables it made; then
    // importDataTables copies their rows. Both true only when every row
    // arrived; no information table at all is no failure.
    bool importFromOldDatabase() override;
    bool createTable(const QString &databaseName) override;
    bool importDataTables();

    QStringList infoTableNames();
    InfoSummary infoTableSummary(const QString &infoName);
    // A failed read sets *ok (when given) to false and gives an empty result.
    QString dataTableId(const QString &infoName, bool *ok = nullptr);
    QStringList columnNames(const QString &infoName, bool *ok = nullptr);
    bool columnExists(const QString &infoName, const QString &column);
    bool isProtected(const QString &infoName);
    QStringList columnValues(const QString &infoName, const QString &column);
    QStringList rowValues(const QString &infoName, const QStringList &columns, int row);
    int rowCount(const QString &infoName);
    QStringList columnValuesOfTable(const QString &table, const QString &column);
    // The listed columns' values in the row at that offset (0 = first, id
    // order) of a data table named directly: one text per listed column, ""
    // for a column the table lacks and for every column when there is no such
    // row.
    QStringList rowValuesOfTable(const QString &table, const QStringList &columns, int row);
    // The same for up to count rows from that offset on, one list per row
    // that exists. *ok, when given, is false when the table could not be
    // read, or is not there: no rows then.
    QList<QStringList> rowsValuesOfTable(const QString &table, const QStringList &columns,
                                         int firstRow, int count, bool *ok = nullptr);
    int rowCountOfTable(const QString &table);

    bool createInfoTable(const InfoSummary &summary);
    // Makes the table of summary's name with its columns and rows (see
    // createFilledInfoTable) in one transaction: the summary rows, the data
    // table and its rows all arrive, or none of them.
    bool importInfoTable(const InfoSummary &summary, const QStringList &columns,
                         const QList<QStringList> &values, int rowCount);
    bool renameInfoTable(const QString &oldName, const QString &newName);
    bool deleteInfoTable(const QString &infoName, const QString &dataTable);
    bool swapTableSort(int a, int b, int c);
    bool updateTableSorts(const QList<InfoSummary> &summaries);
    bool insertSummaries(const QList<InfoSummary> &summaries);
    bool setProtected(const QString &infoName, bool value, const QString &column);
    bool addColumn(const QString &infoName, const QString &column);
    bool renameColumn(const QString &infoName, const QString &oldName, const QString &newName);
    bool deleteColumn(const QString &infoName, const QString &column);
    bool copyInfoTable(const QString &source, const QString &sourceData, const QString &target,
                       const int &position);

private:
    // The information tables made by importFromOldDatabase and their data
    // tables, read by importDataTables.
    QStringList m_importedNames;
    QHash<QString, QString> m_importedTables;

    QString dataTableOf(const QString &infoName);
    QStringList knownColumns(const QString &table, bool *ok = nullptr);
    bool copySummaryRows(const QString &source, const QString &target, int position,
                         QString *targetId);
    bool copySortRows(const QString &source, const QString &target);
};

#endif // INFOSUMMARYDAO_H
