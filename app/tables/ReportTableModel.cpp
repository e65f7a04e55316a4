#include "ReportTableModel.h"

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

// A failed submit has already marked the rows it wrote before the failing one
// as done (the next submit would skip them), and a submit whose commit then
// fails has re-read the uncommitted table and dropped every edit. So the
// table is read again and the edits taken before the submit are made again,
// top down, each at its row.
bool ReportTableModel::restorePendingRows(const QVector<PendingRow> &rows)
{
    if (!select())
        return false;
    bool restored = true;
    for (const PendingRow &pending : rows) {
        if (pending.change == PendingRow::Removed) {
            restored = removeRows(pending.row, 1) && restored;
            continue;
        }
        if (pending.change == PendingRow::Inserted)
            restored = insertRows(pending.row, 1) && restored;
        for (int column = 0; column < pending.record.count(); ++column) {
            if (pending.record.isGenerated(column))
                restored =
                    setData(index(pending.row, column), pending.record.value(column)) && restored;
        }
    }
    return restored;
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
