#ifndef REPORTTABLEMODEL_H
#define REPORTTABLEMODEL_H

#include <QSqlTableModel>

// The model of every table page. SQLite reports no row count, so a plain
// QSqlTableModel holds only the first 256 rows after a select; clearing,
// searching, replacing, exporting and counting rows would then see part of
// the table. Every select here, also the ones inside a save and a sort,
// fetches all rows.
class ReportTableModel : public QSqlTableModel
{
    Q_OBJECT

public:
    ReportTableModel(QObject *parent, const QSqlDatabase &database);

    bool select() override;
};

#endif // REPORTTABLEMODEL_H
