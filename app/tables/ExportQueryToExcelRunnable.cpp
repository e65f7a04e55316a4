/*
 * Exports a report page's table through the page's Excel writer. The constructor copies the model
 * on the calling thread. work() opens the writer, writes that copy as one sheet and then closes
 * the writer whatever happened before.
 */
#include "ExportQueryToExcelRunnable.h"

#include "Batch_Query_Report.h"
#include "ErrorMessage.h"

#include <QCoreApplication>
#include <QTableView>

ExportQueryToExcelRunnable::ExportQueryToExcelRunnable(const QString &path,
                                                       Batch_Query_Report *reportPage)
    : m_path(path), m_reportPage(reportPage)
{
    m_sheet = ExcelSheetCopy::of(QCoreApplication::translate("QObject", "Print_Record"),
                                 reportPage->tableView()->model());
}

ExportQueryToExcelRunnable::~ExportQueryToExcelRunnable() = default;

int ExportQueryToExcelRunnable::errorCode() const
{
    return m_errorCode;
}

QString ExportQueryToExcelRunnable::errorText() const
{
    return m_errorText.isEmpty() ? connectionError() : m_errorText;
}

void ExportQueryToExcelRunnable::work()
{
    m_total = 1;
    // The whole export counts as one progress step. The counter is published before the base
    // work() runs and set to 1 once writing ends.
    m_progress.store(&m_counter, std::memory_order_release);
    RunnablePrototype::work();
    bool written = m_reportPage->openExcelExport(m_path) && writeSheet();
    m_counter.store(1, std::memory_order_release);
    // Close runs even after a failed open or write, and its result is combined afterwards so a
    // failed close also marks the export failed.
    written = m_reportPage->closeExcelExport() && written;
    if (!written) {
        m_errorCode = ErrorMessage::ExportOpenFailed;
        m_errorText = m_reportPage->excelExportError();
    }
}

bool ExportQueryToExcelRunnable::writeSheet()
{
    if (!m_reportPage->createExcelSheet(m_sheet.sheetName, m_sheet.columnNames))
        return false;
    for (const QStringList &values : qAsConst(m_sheet.rows)) {
        if (!m_reportPage->insertExcelRow(m_sheet.sheetName, m_sheet.columnNames, values))
            return false;
    }
    return true;
}
