/*
 * Stores the control rows of templates in table TicketsDetail and keeps each template's batch and
 * query data tables in line with them. The SQL text is built from the shared column list, so
 * inserts, selects and updates all name the same columns in the same order. Rows are bound column
 * by column as value lists and run as batch executions. Control edits go through
 * saveDetailChanges, which removes, renames and adds rows inside one transaction, then has
 * TicketsBatchDAO and TicketsQueryDAO reshape the data columns from the controls read back. Import
 * reads the old table once, splits it into runs by template and stores each run under its own
 * savepoint.
 */
#include "TicketsDetailDAO.h"

#include "DataStoreHelpers.h"
#include "OldDetailRowConverter.h"
#include "OldTableReader.h"
#include "SqlFailureLog.h"
#include "SqlTransaction.h"
#include "TicketsBatchDAO.h"
#include "TicketsDetailColumns.h"
#include "TicketsQueryDAO.h"

#include <QSqlQuery>
#include <QStringList>
#include <utility>

namespace {

// A namespace-scope constant, so mainDatabaseName() is evaluated once, when the program's statics
// are initialized, and every method here uses that result.
const QString mainDb = mainDatabaseName();

// Names come in ticketsDetailColumns() order; the insert, select and update texts all take their
// order from here, so bound value lists and read positions line up.
QStringList columnNames()
{
    QStringList names;
    for (const TicketsDetailColumn &column : ticketsDetailColumns())
        names << QLatin1String(column.name);
    return names;
}

// For columns a, b, c this gives "INSERT INTO ticketsDetail ( a,b,c ) VALUES(?,?,?);": "?,"
// repeated three times is "?,?,?," and chopped(1) drops the final comma.
QString insertSql()
{
    const QStringList names = columnNames();
    return QStringLiteral("INSERT INTO ticketsDetail ( ") + names.join(QLatin1Char(',')) +
           QStringLiteral(" ) VALUES(") + QStringLiteral("?,").repeated(names.size()).chopped(1) +
           QStringLiteral(");");
}

// Result column i is column i of ticketsDetailColumns(), which detailRows relies on when it calls
// setValue by index.
QString selectSql()
{
    return QStringLiteral("SELECT ") + columnNames().join(QLatin1Char(',')) +
           QStringLiteral(" FROM TicketsDetail WHERE ticketName = ? ");
}

// Qt's SQLite driver rejects "?WHERE" without a blank between them.
QString updateSql()
{
    // Joining with " = ?," puts a placeholder after every name but the last, and the tail supplies
    // that one: for a, b the text is "UPDATE ticketsDetail SET a = ?,b = ? WHERE ticketName = ?
    // AND widgetName = ?". The data placeholders come first, so updateRows binds row values before
    // the two key lists.
    return QStringLiteral("UPDATE ticketsDetail SET ") +
           columnNames().join(QStringLiteral(" = ?,")) +
           QStringLiteral(" = ? WHERE ticketName = ? AND widgetName = ?");
}

// A stand-in name during a rename; '#' is outside the name rule, so it never
// meets a control's name.
QString scratchName(int index)
{
    // Index i gives "#rename#i", so the changes of one save get distinct names, and updateRows
    // must use the same index for the same change.
    return QStringLiteral("#rename#%1").arg(index);
}

// templateId returns "-1" when no template row matches; an empty id is treated the same way.
bool hasTemplate(const QString &id)
{
    return !id.isEmpty() && id != QLatin1String("-1");
}

// Binds one list per column holding that column's value for every row, the positional layout
// QSqlQuery::execBatch expects. The lists follow column order, matching insertSql and the SET part
// of updateSql.
void bindRows(QSqlQuery &query, const QList<TicketsDetail> &rows)
{
    for (const TicketsDetailColumn &column : ticketsDetailColumns()) {
        QVariantList values;
        for (const TicketsDetail &row : rows)
            values << column.value(row);
        query.addBindValue(values);
    }
}

} // namespace

TicketsDetailDAO::TicketsDetailDAO() : DAOProtocol(nullptr) {}

// Rows are stored per run of consecutive rows of one template, each run in
// a transaction of its own; a failed run does not stop the copy.
bool TicketsDetailDAO::importFromOldDatabase()
{
    // Chosen by setImportIntoMainDb, which must be called before the import to write into the main
    // database.
    const QString target = m_importIntoMainDb ? mainDb : QStringLiteral("SWDB_TMP.ac1");
    // Holds the current run of consecutive rows with one ticketName.
    QList<TicketsDetail> group;
    // The call sits before "&& stored" so that a failed run never short-circuits the runs after
    // it.
    bool stored = true;
    bool read = false;
    // One transaction for all, a savepoint for each template: a commit per
    // template costs more than its rows and tables together.
    const bool committed = runInTransaction(database(target), [&] {
        // If the old table cannot be read, read is false, yet the lambda still returns true, so
        // runs stored before the failure are committed.
        read = readOldDetails([&](const TicketsDetail &record) {
            // For ticket names A, A, B, A the runs are [A,A], [B], [A]: the switch to B flushes
            // the first run and the switch back to A flushes [B].
            if (!group.isEmpty() && group.last().ticketName() != record.ticketName()) {
                stored = storeOldGroup(group, target) && stored;
                group.clear();
            }
            group << record;
        });
        // The last run has no following row to trigger its flush.
        if (!group.isEmpty())
            stored = storeOldGroup(group, target) && stored;
        return true;
    });
    return committed && read && stored;
}

bool TicketsDetailDAO::readOldDetails(const std::function<void(const TicketsDetail &)> &perRow)
{
    // Value i of each old row belongs to columns.at(i).
    const QStringList columns = TicketsDetail::oldColumnNames();
    // Declared once outside the row callback and moved through applyOldColumn for each column, so
    // a field keeps its value from the previous row unless a column sets it.
    TicketsDetail record;
    return OldTableReader(this).read(
        QStringLiteral("模板明细表"), columns, [&](const QVariantList &row) {
            for (int i = 0; i < columns.size(); ++i)
                record = applyOldColumn(columns.at(i), row.value(i), std::move(record));
            convertOldRow(record);
            // perRow gets a const reference to the reused record; importFromOldDatabase copies it
            // into its group.
            perRow(record);
        });
}

// Takes and returns the record by value so readOldDetails can move it through each column in turn.
TicketsDetail TicketsDetailDAO::applyOldColumn(const QVariant &oldName, const QVariant &value,
                                               TicketsDetail record)
{
    return OldDetailRowConverter::applyOldColumn(oldName.toString(), value, std::move(record));
}

void TicketsDetailDAO::convertOldRow(TicketsDetail &record)
{
    OldDetailRowConverter::convertOldRow(record);
}

// Control names become column names of the data tables: a name that cannot
// be a control id even after cleaning rejects its template's rows. A
// template's rows and tables are stored all or nothing.
bool TicketsDetailDAO::storeOldGroup(const QList<TicketsDetail> &rows, const QString &databaseName)
{
    // One bad control name rejects the whole run before any write.
    for (const TicketsDetail &row : rows) {
        if (controlIdFault(row.widgetName()) != ControlIdFault::None)
            return false;
    }
    return runInSavepoint(database(databaseName), QStringLiteral("oldTemplate"),
                          [&] { return insertDetailsWithDataColumns(rows, databaseName); });
}

bool TicketsDetailDAO::createTable(const QString &databaseName)
{
    return execStatement(database(databaseName), TicketsDetail::createTableStatement());
}

QString TicketsDetailDAO::templateId(const QString &ticketName, const QString &databaseName)
{
    // "-1" is the no-template value that hasTemplate tests; a failed query or no match returns it.
    QString id = QStringLiteral("-1");
    QSqlQuery query(database(databaseName));
    prepareStatement(query,
                     QStringLiteral("SELECT id FROM TicketsTemplate WHERE ticketName = ? ;"));
    query.addBindValue(ticketName);
    if (execPrepared(query)) {
        // If several template rows share the name, the id of the last row returned wins.
        while (query.next())
            id = query.value(0).toString();
    }
    return id;
}

QString TicketsDetailDAO::mainTemplateId(const QString &ticketName)
{
    return templateId(ticketName, mainDb);
}

bool TicketsDetailDAO::insertDetails(const QList<TicketsDetail> &rows, const QString &databaseName)
{
    // An empty list succeeds without preparing a statement.
    if (rows.isEmpty())
        return true;
    QSqlQuery query(database(databaseName));
    if (!prepareStatement(query, insertSql()))
        return false;
    bindRows(query, rows);
    // One batch execution inserts every row: with rows r1 and r2, each bound column list has two
    // entries.
    return execPreparedBatch(query);
}

bool TicketsDetailDAO::insertDetailsWithDataColumns(const QList<TicketsDetail> &rows,
                                                    const QString &databaseName)
{
    // Returning here skips the template lookup and the data-column steps.
    if (rows.isEmpty())
        return true;
    if (!insertDetails(rows, databaseName))
        return false;
    // The id is looked up after the insert, by the first row's ticketName, so the rows passed in
    // are handled as one template's.
    const QString id = templateId(rows.first().ticketName(), databaseName);
    TicketsBatchDAO batch;
    batch.setAdoConnectionAndDatabase(adoConnection(), ownDatabase());
    // Batch columns are added before query columns; a failure in the first skips the second.
    if (!batch.addDataColumns(id, rows, databaseName))
        return false;
    TicketsQueryDAO records;
    records.setAdoConnectionAndDatabase(adoConnection(), ownDatabase());
    return records.addDataColumns(id, rows, databaseName);
}

bool TicketsDetailDAO::insertDetailsWithDataColumnsInTransaction(const QList<TicketsDetail> &rows,
                                                                 const QString &databaseName)
{
    return runInTransaction(database(databaseName),
                            [&] { return insertDetailsWithDataColumns(rows, databaseName); });
}

bool TicketsDetailDAO::insertDetailsInTransaction(const QList<TicketsDetail> &rows,
                                                  const QString &databaseName)
{
    return runInTransaction(database(databaseName),
                            [&] { return insertDetails(rows, databaseName); });
}

QList<TicketsDetail> TicketsDetailDAO::detailRows(const QString &ticketName,
                                                  const QString &databaseName, bool *ok)
{
    QList<TicketsDetail> rows;
    QSqlQuery query(database(databaseName));
    // Values are read by position, so this list and selectSql must keep the same column order.
    const auto &columns = ticketsDetailColumns();
    const bool read =
        execStatement(query, selectSql(), {ticketName}) && readRows(query, [&](const QSqlQuery &q) {
            TicketsDetail row;
            for (int i = 0; i < int(columns.size()); ++i)
                columns[i].setValue(row, q.value(i));
            rows << row;
        });
    // Callers that omit ok cannot tell a failed read from a template without rows.
    if (ok)
        *ok = read;
    // A failed read may have collected some rows already; an empty list is returned instead of a
    // partial one.
    return read ? rows : QList<TicketsDetail>();
}

QHash<QString, TicketsDetail> TicketsDetailDAO::ticketDetails(const QString &ticketName,
                                                              const QString &databaseName, bool *ok)
{
    QHash<QString, TicketsDetail> details;
    // Keyed by widgetName; if two rows of one template share a name, QHash::insert keeps the later
    // one in table order.
    for (const TicketsDetail &row : detailRows(ticketName, databaseName, ok))
        details.insert(row.widgetName(), row);
    return details;
}

// Rows are copied in table order: the data columns follow that order.
bool TicketsDetailDAO::copyDetailsToTicket(const QString &sourceTicketName,
                                           const QString &newTicketName)
{
    // False both when the source has no rows and when the read fails.
    QList<TicketsDetail> rows = detailRows(sourceTicketName, mainDb);
    if (rows.isEmpty())
        return false;
    for (TicketsDetail &row : rows)
        row.setTicketName(newTicketName);
    return insertDetails(rows, QString());
}

QList<TicketsDetail> TicketsDetailDAO::widgetList(const QString &ticketName, bool *ok)
{
    QList<TicketsDetail> rows;
    QSqlQuery query(database(mainDb));
    const bool read =
        execStatement(query,
                      QStringLiteral("SELECT ticketName,widgetName,widgetType FROM TicketsDetail "
                                     "WHERE ticketName = ? "),
                      {ticketName}) &&
        readRows(query, [&](const QSqlQuery &q) {
            // Only ticketName, widgetName and widgetType are filled; other fields keep
            // TicketsDetail's defaults, so these rows serve lookups by name and type, not full
            // copies.
            TicketsDetail row;
            row.setTicketName(q.value(0).toString());
            row.setWidgetName(q.value(1).toString());
            row.setWidgetType(q.value(2).toInt());
            rows << row;
        });
    if (ok)
        *ok = read;
    return read ? rows : QList<TicketsDetail>();
}

// Every changed row first gets a stand-in name, then its new values. Keyed
// by the old names directly, a swap of two names (or a rename onto a name
// that another row gives up in the same save) would let one update hit two
// rows and merge them.
bool TicketsDetailDAO::renameToScratchNames(const QList<Change> &changes)
{
    QSqlQuery query(database(mainDb));
    if (!prepareStatement(
            query,
            QStringLiteral(
                "UPDATE ticketsDetail SET widgetName = ? WHERE ticketName = ? AND widgetName = ?")))
        return false;
    QVariantList scratch, tickets, names;
    // With a swap of x and y, x becomes "#rename#0" and y "#rename#1"; no new name is written in
    // this step.
    for (int i = 0; i < changes.size(); ++i) {
        scratch << scratchName(i);
        tickets << changes.at(i).first.ticketName();
        names << changes.at(i).first.widgetName();
    }
    query.addBindValue(scratch);
    query.addBindValue(tickets);
    query.addBindValue(names);
    return execPreparedBatch(query);
}

bool TicketsDetailDAO::updateRows(const QList<Change> &changes, bool byScratchNames)
{
    QSqlQuery query(database(mainDb));
    if (!prepareStatement(query, updateSql()))
        return false;
    QList<TicketsDetail> newRows;
    QVariantList tickets, names;
    // With byScratchNames, change i is found under scratchName(i), so the order of changes must
    // match the call to renameToScratchNames.
    for (int i = 0; i < changes.size(); ++i) {
        newRows << changes.at(i).second;
        tickets << changes.at(i).first.ticketName();
        names << (byScratchNames ? scratchName(i) : changes.at(i).first.widgetName());
    }
    // The new values, widgetName included, fill the SET placeholders; the ticket and name lists
    // then fill the two WHERE placeholders.
    bindRows(query, newRows);
    query.addBindValue(tickets);
    query.addBindValue(names);
    return execPreparedBatch(query);
}

bool TicketsDetailDAO::updateDetails(const QList<Change> &changes)
{
    if (changes.isEmpty())
        return true;
    // The && keeps updateRows from running after a failed rename, when the scratch names it looks
    // for may not exist.
    return renameToScratchNames(changes) && updateRows(changes, true);
}

bool TicketsDetailDAO::updateDetailsAndDataColumns(const QList<Change> &changes)
{
    if (changes.isEmpty())
        return true;
    // All changes are taken to belong to the first change's template; only that template's data
    // columns are rebuilt.
    const QString name = changes.first().first.ticketName();
    const QString id = mainTemplateId(name);
    // The template is looked up before any row changes, so a missing template fails with the rows
    // untouched.
    if (name.isEmpty() || !hasTemplate(id) || !updateDetails(changes))
        return false;
    // Read back after the update, so the rebuild sees the new names and types in table order; an
    // empty list, which a failed read also gives, returns false.
    const QList<TicketsDetail> controls = widgetList(name);
    if (controls.isEmpty())
        return false;
    // Batch columns are rebuilt before the query table; the first failure returns false to the
    // caller's transaction.
    return TicketsBatchDAO().rebuildDataColumns(id, controls) &&
           TicketsQueryDAO().rebuildDataTable(id, controls);
}

bool TicketsDetailDAO::deleteDetails(const QList<TicketsDetail> &rows)
{
    if (rows.isEmpty())
        return true;
    // Two parallel key lists, so the batch runs one delete per row.
    QVariantList tickets, names;
    for (const TicketsDetail &row : rows) {
        tickets << row.ticketName();
        names << row.widgetName();
    }
    QSqlQuery query(database(mainDb));
    prepareStatement(
        query,
        QStringLiteral("DELETE FROM TicketsDetail WHERE ticketName = ? AND widgetName = ? "));
    query.addBindValue(tickets);
    query.addBindValue(names);
    if (!execPreparedBatch(query))
        return false;
    // The controls that remain decide which data columns are kept: a read
    // that failed must not pass for a template without controls.
    const QString ticketName = rows.last().ticketName();
    bool read = false;
    const QList<TicketsDetail> controls = widgetList(ticketName, &read);
    const QString id = mainTemplateId(ticketName);
    return read && hasTemplate(id) && TicketsBatchDAO().keepDataColumns(id, controls) &&
           TicketsQueryDAO().keepDataColumns(id, controls);
}

bool TicketsDetailDAO::deleteTicketDetails(const QList<TicketsTemplate> &templates)
{
    // An empty list returns false, while the other list operations here succeed on empty input.
    if (templates.isEmpty())
        return false;
    QVariantList names;
    TicketsBatchDAO batch;
    TicketsQueryDAO records;
    // Each template's data tables are dropped before any detail row is deleted; the first failing
    // drop ends the loop and leaves all rows in place.
    for (const TicketsTemplate &ticket : templates) {
        names << ticket.ticketName();
        const QString id = mainTemplateId(ticket.ticketName());
        if (!batch.dropDataTable(id) || !records.dropDataTable(id))
            return false;
    }
    QSqlQuery query(database(mainDb));
    // One batch deletes the rows of every listed template by name.
    prepareStatement(query, QStringLiteral("DELETE FROM TicketsDetail WHERE ticketName = ?"));
    query.addBindValue(names);
    return execPreparedBatch(query);
}

// Removals come first (their names and columns are free again), then the
// changes through stand-in names, then the additions; so a control deleted
// and another added under its name, a rename onto a deleted name and a swap
// of names all keep each value under its own name.
bool TicketsDetailDAO::saveDetailChanges(const QList<Change> &changed,
                                         const QList<TicketsDetail> &added,
                                         const QList<TicketsDetail> &removed)
{
    // The && chain stops at the first failing step, and its false result is what runInTransaction
    // receives for the whole save.
    return runInTransaction(database(mainDb), [&] {
        return deleteDetails(removed) && updateDetailsAndDataColumns(changed) &&
               insertDetailsWithDataColumns(added, mainDb);
    });
}

bool TicketsDetailDAO::addPrintRecord(const QString &ticketName, const WIDGET_DATA &values)
{
    return runInTransaction(database(mainDb),
                            [&] { return insertPrintRecord(ticketName, values); });
}

bool TicketsDetailDAO::insertPrintRecord(const QString &ticketName, const WIDGET_DATA &values)
{
    const QString id = mainTemplateId(ticketName);
    // Without a template the query table is not touched and the result is false.
    return hasTemplate(id) && TicketsQueryDAO().insertRecord(id, values);
}

bool TicketsDetailDAO::modifyPrintRecord(const QString &ticketName, const WIDGET_DATA &values,
                                         int recordId)
{
    return runInTransaction(database(mainDb), [&] {
        const QString id = mainTemplateId(ticketName);
        return hasTemplate(id) && TicketsQueryDAO().updateRecord(id, recordId, values);
    });
}

WIDGET_DATA TicketsDetailDAO::emptyItems(const QString &ticketName)
{
    WIDGET_DATA items;
    // One item per control in table order, each with a null QVariant; a failed read gives an empty
    // list.
    for (const TicketsDetail &row : detailRows(ticketName, mainDb))
        items << WidgetDataItem(row, QVariant());
    return items;
}

// Reads one row of a data table as the template's controls with their values,
// matched by column name.
WIDGET_DATA TicketsDetailDAO::loadRecord(const QString &ticketName, const RecordReader &read)
{
    WIDGET_DATA result;
    // The transaction's result is not used: when the lambda returns false, result stays an empty
    // WIDGET_DATA.
    runInTransaction(database(mainDb), [&] {
        const QString id = mainTemplateId(ticketName);
        // emptyItems runs only for an existing template; an empty list, from either cause, ends
        // the read.
        const WIDGET_DATA items = hasTemplate(id) ? emptyItems(ticketName) : WIDGET_DATA();
        if (items.isEmpty())
            return false;
        // The reader gets the id and the empty items, and its result is returned unchanged.
        result = read(id, items);
        return true;
    });
    return result;
}

WIDGET_DATA TicketsDetailDAO::printRecord(const QString &ticketName, int recordId)
{
    return loadRecord(ticketName, [recordId](const QString &id, const WIDGET_DATA &items) {
        return TicketsQueryDAO().selectRecord(id, recordId, items);
    });
}

WIDGET_DATA TicketsDetailDAO::batchRecord(const QString &ticketName, int recordId)
{
    // Same path as printRecord, but the record comes from the batch table.
    return loadRecord(ticketName, [recordId](const QString &id, const WIDGET_DATA &items) {
        return TicketsBatchDAO().record(id, recordId, items);
    });
}
