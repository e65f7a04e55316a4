#include "ReportTableModel.h"

#include "SqlFailureLog.h"

#include <QSqlDriver>
#include <QSqlError>

ReportTableModel::ReportTableModel(QObject *parent, const QSqlDatabase &database)
    : QSqlTableModel(parent, database)
{}

bool ReportTableModel::select()
{
    if (!QSqlTableModel::select())
        return false;
    while (canFetchMore())
        fetchMore();
    return true;
}

// The vertical header marks a row to be inserted with "*" and a row to be
// deleted with "!"; any other row with a dirty cell is to be updated.
QVector<ReportTableModel::PendingRow> ReportTableModel::pendingRows() const
{
    QVector<PendingRow> pending;
    // rowCount() walks every pending row, and index() calls it: both stay out
    // of the loop so that saving many rows stays linear.
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const QString mark = headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
        PendingRow entry;
        entry.row = row;
        if (mark == QLatin1String("*")) {
            entry.change = PendingRow::Inserted;
        } else if (mark == QLatin1String("!")) {
            entry.change = PendingRow::Removed;
        } else {
            bool dirty = false;
            for (int column = 0; column < columnCount() && !dirty; ++column)
                dirty = isDirty(createIndex(row, column));
            if (!dirty)
                continue;
        }
        entry.record = record(row);
        pending << entry;
    }
    return pending;
}

// QSqlTableModel::submitAll marks each row it wrote as done and reads the
// table again at its end, inside the transaction: after a failure further on
// or at the commit the edits would be lost, and a re-read that fails (another
// process holding the database) empties the model. So the rows are written
// through the model's own statements, which leave its edits alone, and the
// table is read only after the commit.
bool ReportTableModel::submitPendingRows()
{
    QSqlDatabase db = database();
    clearLastFailure();
    if (!db.transaction()) {
        noteFailedStatement("begin transaction", QStringLiteral("BEGIN"), db.lastError());
        return false;
    }
    if (!writePendingRows(pendingRows())) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        noteFailedStatement("commit", QStringLiteral("COMMIT"), db.lastError());
        db.rollback();
        return false;
    }
    select();
    return true;
}

// The statement the model's driver writes for the row, as the log shows it.
QString ReportTableModel::statementOf(const PendingRow &pending) const
{
    const QSqlDriver *driver = database().driver();
    if (pending.change == PendingRow::Inserted)
        return driver->sqlStatement(QSqlDriver::InsertStatement, tableName(), pending.record, true);
    const QString where = driver->sqlStatement(QSqlDriver::WhereStatement, tableName(),
                                               primaryValues(pending.row), true);
    if (pending.change == PendingRow::Removed)
        return driver->sqlStatement(QSqlDriver::DeleteStatement, tableName(), QSqlRecord(), true) +
               QLatin1Char(' ') + where;
    return driver->sqlStatement(QSqlDriver::UpdateStatement, tableName(), pending.record, true) +
           QLatin1Char(' ') + where;
}

bool ReportTableModel::writePendingRows(const QVector<PendingRow> &rows)
{
    for (const PendingRow &pending : rows) {
        bool written = false;
        switch (pending.change) {
        case PendingRow::Inserted:
            written = insertRowIntoTable(pending.record);
            break;
        case PendingRow::Updated:
            written = updateRowInTable(pending.row, pending.record);
            break;
        case PendingRow::Removed:
            written = deleteRowFromTable(pending.row);
            break;
        }
        if (!written) {
            noteFailedStatement("save of a table row", statementOf(pending), lastError());
            return false;
        }
    }
    return true;
}

bool ReportTableModel::appendRows(int count, const std::function<void(int, QSqlRecord &)> &fill)
{
    if (count <= 0)
        return true;
    const int first = rowCount();
    const QMetaObject::Connection filler =
        connect(this, &QSqlTableModel::primeInsert, this,
                [&](int row, QSqlRecord &record) { fill(row - first, record); });
    const bool inserted = insertRows(first, count);
    disconnect(filler);
    return inserted;
}
