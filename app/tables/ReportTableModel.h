#ifndef REPORTTABLEMODEL_H
#define REPORTTABLEMODEL_H

#include <QSqlRecord>
#include <QSqlTableModel>
#include <QVector>
#include <functional>

// The model of every table page. SQLite reports no row count, so a plain
// QSqlTableModel holds only the first 256 rows after a select; clearing,
// searching, replacing, exporting and counting rows would then see part of
// the table. Every select here, also the ones inside a save and a sort,
// fetches all rows.
class ReportTableModel : public QSqlTableModel
{
    Q_OBJECT

public:
    // One row waiting to be written: its place in the model, what is to be
    // done, and its values with the written fields marked as generated.
    struct PendingRow
    {
        enum Change
        {
            Inserted,
            Updated,
            Removed
        };
        int row = 0;
        Change change = Updated;
        QSqlRecord record;
    };

    ReportTableModel(QObject *parent, const QSqlDatabase &database);

    bool select() override;

    QVector<PendingRow> pendingRows() const;
    bool restorePendingRows(const QVector<PendingRow> &rows);

    // Appends count rows to be inserted at the end, each filled as it is made
    // by fill(i, record), i from 0: the fields it sets are written on save.
    // One insertion for all rows keeps a large import linear, where a setData
    // per cell would count every pending row each time.
    bool appendRows(int count, const std::function<void(int, QSqlRecord &)> &fill);
};

#endif // REPORTTABLEMODEL_H
