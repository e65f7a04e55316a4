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
    for (int row = 0; row < rowCount(); ++row) {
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
                dirty = isDirty(index(row, column));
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
