/*
 * Builds a plain copy of a model for export. The headers and then each row's cells are read from
 * column 1 on, so names and values line up index for index. For example, a 4-column model gives 3
 * names and 3 values per row.
 */
#include "ExcelSheetCopy.h"

#include <QAbstractItemModel>

namespace {

QString cellText(const QAbstractItemModel *model, int row, int column)
{
    const QVariant value = model->index(row, column).data(Qt::EditRole);
    return value.type() == QVariant::ByteArray ? QString() : value.toString();
}

} // namespace

ExcelSheetCopy ExcelSheetCopy::of(const QString &sheetName, const QAbstractItemModel *model)
{
    ExcelSheetCopy copy;
    copy.sheetName = sheetName;
    // A null model gives a copy with only the sheet name, with no columns or rows.
    if (!model)
        return copy;
    const int columns = model->columnCount();
    for (int column = 1; column < columns; ++column)
        copy.columnNames << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const int rows = model->rowCount();
    copy.rows.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        QStringList values;
        values.reserve(columns - 1);
        for (int column = 1; column < columns; ++column)
            values << cellText(model, row, column);
        copy.rows << values;
    }
    return copy;
}
