#pragma once

#include "LegacySource.h"

#include <QVector>

// One kind of outside file behind LegacySource. Table names handed in are the ones the
// backend listed itself; column indexes refer to its own columns() list. Failures are
// thrown as LegacyError.
class LegacyBackend
{
public:
    virtual ~LegacyBackend();

    virtual QList<LegacySource::TableInfo> tables() = 0;
    virtual QList<LegacySource::ColumnInfo> columns(const QString &table) = 0;
    virtual int rowCount(const QString &table) = 0;
    // Delivers every row with the values of the given columns, in that order.
    virtual void readRows(const QString &table, const QVector<int> &columns,
                          const LegacySource::RowHandler &handler) = 0;
};
