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
    // Appends count rows to be inserted at the end, each filled as it is made
    // by fill(i, record), i from 0: the fields it sets are written on save.
    // One insertion for all rows keeps a large import linear, where a setData
    // per cell would count every pending row each time.
    bool appendRows(int count, const std::function<void(int, QSqlRecord &)> &fill);

    // Writes every pending edit in one transaction of the model's database,
    // then reads the table again. Whatever fails, beginning, a statement or
    // the commit, is rolled back and leaves the model as it was: every edit
    // still pending as typed, so the next call writes each edit once.
    bool submitPendingRows();

private:
    bool writePendingRows(const QVector<PendingRow> &rows);
    QString statementOf(const PendingRow &pending) const;
};

#endif // REPORTTABLEMODEL_H
