#ifndef BATCHROWS_H
#define BATCHROWS_H

#include "DataStoreHelpers.h"
#include "MainDatabase.h"
#include "SqlTransaction.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>

// The generator of the benchmarks' batch rows: the value of every cell is
// made from its row and column, so a row can be checked after printing or
// scrolling. Column "Serial" (when the table has it) holds a serial number.
namespace BatchRows {

inline QString serialOf(int row)
{
    return QStringLiteral("SN%1").arg(row + 1, 8, 10, QLatin1Char('0'));
}

inline QString valueOf(int row, int column)
{
    return QStringLiteral("R%1C%2").arg(row + 1).arg(column + 1);
}

// The data columns of a table, its id column left out.
inline QStringList dataColumns(const QString &table)
{
    QStringList columns;
    const QSqlRecord record = mainDatabase().record(table);
    for (int i = 1; i < record.count(); ++i)
        columns << record.fieldName(i);
    return columns;
}

// Writes rows 0..count-1 into the batch table in one transaction.
inline bool fill(const QString &table, int count)
{
    const QStringList columns = dataColumns(table);
    if (columns.isEmpty())
        return false;
    QStringList quoted, marks;
    for (const QString &column : columns) {
        quoted << quotedName(column);
        marks << QStringLiteral("?");
    }
    return runInTransaction(mainDatabase(), [&] {
        QSqlQuery insert(mainDatabase());
        if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(quotedName(table), quoted.join(','), marks.join(','))))
            return false;
        for (int row = 0; row < count; ++row) {
            for (int c = 0; c < columns.size(); ++c)
                insert.bindValue(c, columns[c] == QLatin1String("Serial") ? serialOf(row)
                                                                          : valueOf(row, c));
            if (!insert.exec())
                return false;
        }
        return true;
    });
}

} // namespace BatchRows

#endif // BATCHROWS_H
