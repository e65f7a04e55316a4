#ifndef EXCELEXPORTSTEPS_H
#define EXCELEXPORTSTEPS_H

#include <QString>

class QWidget;

// The steps both table pages take around an Excel export.
namespace ExcelExportSteps {
// Asks where to write, suggesting fileName in the desktop folder (the home
// folder when there is none). A name without a suffix gets ".xlsx". Empty
// when cancelled.
QString askExportPath(QWidget *parent, const QString &fileName);
// Tells how the export ended; after a success offers to open the workbook.
void reportExport(bool succeeded, const QString &errorText, const QString &path);
} // namespace ExcelExportSteps

#endif // EXCELEXPORTSTEPS_H
