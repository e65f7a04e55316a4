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
