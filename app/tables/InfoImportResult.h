#ifndef INFOIMPORTRESULT_H
#define INFOIMPORTRESULT_H

#include <QList>
#include <QString>
#include <QStringList>

// What the client-table import reads of a workbook; plain values.

// One accepted sheet: its name without the trailing "$", its column names in
// the workbook's order and its number of data rows.
struct InfoImportSheet
{
    QString infoName;
    QStringList columns;
    int rowCount = 0;
};

// The texts of one column of a sheet, top to bottom; sheetName is the listed
// name, "$" included.
struct InfoImportColumn
{
    QString sheetName;
    QString columnName;
    QStringList values;
};

// Everything one import read, in reading order.
struct InfoImportResult
{
    QStringList sheetNames;
    QList<InfoImportSheet> sheets;
    QList<InfoImportColumn> columns;
};

#endif // INFOIMPORTRESULT_H
