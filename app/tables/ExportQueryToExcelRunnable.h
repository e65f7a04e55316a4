#ifndef EXPORTQUERYTOEXCELRUNNABLE_H
#define EXPORTQUERYTOEXCELRUNNABLE_H

#include "ExcelSheetCopy.h"
#include "RunnablePrototype.h"

#include <QString>

class Batch_Query_Report;

// Writes a batch or print-record page into one sheet of a workbook through the
// page's Excel writer. The constructor (GUI thread) copies what the page's
// model shows; work() writes only that copy. Any failure of the writer leaves
// the target as it was and gives error code 10.
class ExportQueryToExcelRunnable : public RunnablePrototype
{
public:
    ExportQueryToExcelRunnable(const QString &path, Batch_Query_Report *reportPage);
    ~ExportQueryToExcelRunnable() override;

    int errorCode() const;
    // The writer's reason for a failure; empty when it gave none.
    QString errorText() const;

protected:
    void work() override;

private:
    bool writeSheet();

    QString m_path;
    Batch_Query_Report *m_reportPage = nullptr;
    int m_errorCode = 0;
    std::atomic<int> m_counter{0};
    ExcelSheetCopy m_sheet;
    QString m_errorText;
};

#endif // EXPORTQUERYTOEXCELRUNNABLE_H
