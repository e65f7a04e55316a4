/*
 * Brings the older version's information tables into the new database in two passes. importSummary
 * reads every row of "资料总表" through OldTableReader and stores each one in InfoSummary in its own
 * transaction. On the way it creates one data table per information name and adds a column for
 * each non-key row. It fills importedNames and importedTables with the names whose data table it
 * created. importDataTables must run after it, with those two collections, to copy each old
 * "资料表_<name>" into the table made for it.
 */
#include "OldInfoTableImporter.h"

#include "DAOProtocol.h"
#include "DataStoreHelpers.h"
#include "OldTableReader.h"
#include "SqlFailureLog.h"
#include "SqlTransaction.h"

#include <QSqlQuery>
#include <algorithm>

namespace {

const QString oldKeyColumn = QStringLiteral("ID");

// Matched exactly, case included, unlike the case-insensitive key check in copyDataTable.
bool isKeyRow(const InfoSummary &row)
{
    return row.columnName() == oldKeyColumn;
}

// Each information table's rows together, in the order the tables first
// appear, its "ID" row first: the data table is numbered by that row, which
// is how the program finds it later.
void keyRowsFirst(QList<InfoSummary> &rows)
{
    QStringList tableOrder;
    for (const InfoSummary &row : qAsConst(rows)) {
        if (!tableOrder.contains(row.infoName()))
            tableOrder << row.infoName();
    }
    // Stable, so rows within a table keep their read order apart from the key row moving up. Rows
    // A.x, B.ID, A.ID, B.y become A.ID, A.x, B.ID, B.y.
    std::stable_sort(rows.begin(), rows.end(), [&](const InfoSummary &a, const InfoSummary &b) {
        const int tableA = tableOrder.indexOf(a.infoName());
        const int tableB = tableOrder.indexOf(b.infoName());
        if (tableA != tableB)
            return tableA < tableB;
        return isKeyRow(a) && !isKeyRow(b);
    });
}

} // namespace

OldInfoTableImporter::OldInfoTableImporter(DAOProtocol *dao, const QSqlDatabase &database)
    : m_dao(dao), m_database(database)
{}

InfoSummary OldInfoTableImporter::applyOldColumn(const QString &oldName, const QVariant &value,
                                                 InfoSummary record)
{
    // The case numbers are positions in oldColumnNames(). An unknown name gives -1 and reaches
    // default, so the record comes back unchanged.
    const int index = InfoSummary::oldColumnNames().indexOf(oldName);
    switch (index) {
    case 0:
        record.setId(value.toInt());
        break;
    case 1:
        record.setInfoName(value.toString());
        break;
    case 2:
        record.setColumnName(value.toString());
        break;
    case 3:
        record.setIsShow(value.toBool());
        break;
    case 4:
        record.setIsReiterated(value.toBool());
        break;
    case 5:
        record.setColumnWidth(value.toReal());
        break;
    case 6:
        record.setColumnSort(value.toInt());
        break;
    case 7:
        record.setIsProtected(value.toBool());
        break;
    case 8:
        record.setTableSort(value.toInt());
        break;
    case 9:
        record.setIsClassify(value.toBool());
        break;
    default:
        break;
    }
    return record;
}

// Rows collected before a failed read are still returned; *read tells the caller whether the read
// was complete. A short row gives invalid values for its missing columns.
QList<InfoSummary> OldInfoTableImporter::readSummaryRows(bool *read)
{
    const QStringList columns = InfoSummary::oldColumnNames();
    QList<InfoSummary> rows;
    *read = OldTableReader(m_dao).read(
        QStringLiteral("资料总表"), columns, [&](const QVariantList &values) {
            InfoSummary row;
            for (int i = 0; i < columns.size(); ++i)
                row = applyOldColumn(columns.at(i), values.value(i), row);
            rows << row;
        });
    return rows;
}

bool OldInfoTableImporter::importSummary(QStringList &importedNames,
                                         QHash<QString, QString> &importedTables)
{
    bool read = false;
    QList<InfoSummary> rows = readSummaryRows(&read);
    keyRowsFirst(rows);
    // Each failing row makes the result false, but the loop goes on so later rows are still
    // stored.
    bool stored = true;
    for (const InfoSummary &row : qAsConst(rows)) {
        QString created;
        const bool added = addSummaryRow(row, &created);
        // created is non-empty only for the row that made the data table, which is the first
        // committed row of that name; after sorting that is the key row.
        if (added && !created.isEmpty()) {
            importedNames << row.infoName();
            importedTables.insert(row.infoName(), created);
        }
        stored = added && stored;
    }
    return read && stored;
}

bool OldInfoTableImporter::addSummaryRow(const InfoSummary &row, QString *createdTable)
{
    QString created;
    // createdTable is set only when runInTransaction reports success, so a rejected row never
    // enters the imported lists.
    const bool added =
        runInTransaction(m_database, [&] { return insertSummaryRow(row, &created); });
    if (added)
        *createdTable = created;
    return added;
}

// The old key column's row becomes the table's own row "id"; every other row
// adds its column to the data table.
bool OldInfoTableImporter::insertSummaryRow(const InfoSummary &row, QString *createdTable)
{
    const bool key = isKeyRow(row);
    // The key row is exempt from the name rule because it is stored under the name "id", not its
    // old column name.
    if (!key && validatedName(row.columnName()).isEmpty())
        return false;
    QSqlQuery query(m_database);
    if (!execStatement(query,
                       QStringLiteral("INSERT INTO InfoSummary( infoName,columnName,isShow,"
                                      "isReiterated,columnWidth,columnSort,isProtected,tableSort,"
                                      "isClassify ) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?);"),
                       {row.infoName(), key ? QStringLiteral("id") : row.columnName(), row.isShow(),
                        row.isReiterated(), row.columnWidth(), row.columnSort(), row.isProtected(),
                        row.tableSort(), row.isClassify()}))
        return false;
    // A row without an information name is kept in InfoSummary but gets no data table.
    if (row.infoName().isEmpty())
        return true;
    // The data table is named after the earliest "id" row of the name. For the key row, that is
    // the row just inserted in this transaction. A non-key row of a name with no key row finds
    // none and fails.
    const QString id = keyRowId(row.infoName());
    if (id.isEmpty())
        return false;
    const QString table = tableNameOf(0, id);
    if (!tableExists(table)) {
        if (!execStatement(m_database, createEmptyDataTableStatement(table)))
            return false;
        *createdTable = table;
    }
    // The key row adds no data column.
    return key || addDataColumn(table, row.columnName());
}

QString OldInfoTableImporter::keyRowId(const QString &infoName)
{
    QSqlQuery query(m_database);
    if (!execStatement(
            query,
            QStringLiteral("SELECT id FROM InfoSummary WHERE infoName = ? AND columnName "
                           "= 'id' ORDER BY id LIMIT 1;"),
            {infoName}) ||
        !query.next())
        return QString();
    return query.value(0).toString();
}

bool OldInfoTableImporter::tableExists(const QString &table)
{
    QSqlQuery query(m_database);
    return execStatement(query,
                         QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                        "name = ?;"),
                         {table}) &&
           query.next();
}

bool OldInfoTableImporter::addDataColumn(const QString &table, const QString &column)
{
    // Every data column is text, matching insertDataRow, which binds each value as a string.
    return execStatement(m_database, QStringLiteral("ALTER TABLE ") + quotedName(table) +
                                         QStringLiteral(" ADD COLUMN ") + quotedName(column) +
                                         QStringLiteral(" VARCHAR(30)"));
}

QString OldInfoTableImporter::insertDataRowStatement(const QString &table,
                                                     const QStringList &columns)
{
    QStringList quoted;
    for (const QString &column : columns)
        quoted << quotedName(column);
    // With two columns, "?," repeated twice gives "?,?," and chopped(1) removes the trailing
    // comma, leaving "VALUES (?,?)".
    return QStringLiteral("INSERT INTO ") + quotedName(table) + QStringLiteral(" (") +
           quoted.join(QStringLiteral(" , ")) + QStringLiteral(") VALUES (") +
           QStringLiteral("?,").repeated(columns.size()).chopped(1) + QStringLiteral(")");
}

bool OldInfoTableImporter::insertDataRow(QSqlQuery &insert, const QVariantList &values)
{
    // Values are bound by position, one per column in the statement's order. A null stays SQL NULL
    // and anything else becomes its text.
    for (const QVariant &value : values)
        insert.addBindValue(value.isNull() ? QVariant() : QVariant(value.toString()));
    return execPrepared(insert);
}

bool OldInfoTableImporter::importDataTables(const QStringList &importedNames,
                                            const QHash<QString, QString> &importedTables)
{
    bool copied = true;
    // The call comes before && copied so every table is still copied after one fails. A name
    // missing from the hash yields an empty table name, which copyDataTable refuses.
    for (const QString &name : importedNames)
        copied = copyDataTable(name, importedTables.value(name)) && copied;
    return copied;
}

// One transaction per table: the old "ID" fills the key, so rows keep their
// ids. A column of the old table must pass the name rule.
bool OldInfoTableImporter::copyDataTable(const QString &infoName, const QString &table)
{
    OldTableReader reader(m_dao);
    const QString oldTable = QStringLiteral("资料表_") + infoName;
    // An unreadable old table or one with no columns gives an empty list and fails the copy.
    const QStringList columns = reader.columnNames(oldTable);
    if (table.isEmpty() || columns.isEmpty())
        return false;
    for (const QString &column : columns) {
        if (column.compare(oldKeyColumn, Qt::CaseInsensitive) != 0 &&
            validatedName(column).isEmpty())
            return false;
    }
    return runInTransaction(m_database, [&] {
        // One statement serves every row, prepared at the first: a table
        // without rows asks nothing of its columns.
        const QString statement = insertDataRowStatement(table, columns);
        QSqlQuery insert(m_database);
        bool prepared = false;
        bool stored = true;
        const bool read = reader.read(oldTable, columns, [&](const QVariantList &values) {
            // Preparing is attempted until it succeeds once. While it keeps failing, it is tried
            // again on each later row, and every such row counts as not stored.
            prepared = prepared || prepareStatement(insert, statement);
            stored = prepared && insertDataRow(insert, values) && stored;
        });
        return read && stored;
    });
}
