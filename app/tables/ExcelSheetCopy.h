#ifndef EXCELSHEETCOPY_H
#define EXCELSHEETCOPY_H

#include <QList>
#include <QString>
#include <QStringList>

class QAbstractItemModel;

// What an export writes of one table page, copied on the GUI thread so that
// the export task never reads the page's model: the header texts of columns
// 1 to n - 1 in the model's order (the id column 0 left out) and the stored
// texts of those cells in every row (a date as stored, not as a record page
// shows it, so that a batch import reads it back). Pictures (binary values)
// become empty texts.
struct ExcelSheetCopy
{
    QString sheetName;
    QStringList columnNames;
    QList<QStringList> rows;

    static ExcelSheetCopy of(const QString &sheetName, const QAbstractItemModel *model);
};

#endif // EXCELSHEETCOPY_H
