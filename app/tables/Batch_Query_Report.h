#ifndef BATCH_QUERY_REPORT_H
#define BATCH_QUERY_REPORT_H

#include "ExcelWriter.h"
#include "ReportSpace.h"
#include "WidgetData.h"

// The table page of one template's batch rows (kind 1, "Batch_" + id, edited
// in place) or print records (kind 2, "Query_" + id, read-only in the view).
// The kind is set before the ticket name. A double click loads the row as the
// ticket's values and emits them; records are stored through the data store.
class Batch_Query_Report : public ReportSpace
{
    Q_OBJECT

public:
    explicit Batch_Query_Report(QWidget *parent = nullptr);

    bool hasColumn(const QString &name) override;
    bool createColumn(const QString &name) override;
    bool renameCurrentColumn(const QString &name) override;
    bool deleteCurrentColumn() override;
    void resetSearchCursor() override;
    void setupPage() override;

    // The table a page shows (the kinds of tableNameOf).
    enum ReportKind
    {
        BatchReport = 1,
        PrintRecordReport = 2
    };

    void setReportKind(int kind);
    int reportKind() const;
    void setTicketName(const QString &ticketName);
    QString ticketName() const;
    void setFolderName(const QString &folderName);
    QString folderName() const;
    QString tableName() const;

    bool insertRecord(const QString &ticketName, const WIDGET_DATA &data);
    bool updateRecord(const QString &ticketName, const WIDGET_DATA &data);
    bool isBlankRecordLoaded() const;
    void setRecordId(int recordId);
    int recordId() const;
    WIDGET_DATA loadedRecord() const;

    void confirmClearTable();
    // False only when the user chose to save and the save failed: the edits
    // are still in the model.
    bool confirmSaveBeforeBack();
    void setCellByColumnName(int row, const QString &columnName, const QString &text);
    // Appends the rows [begin, end) of the imported columns as rows to be
    // saved: values.at(c) holds the texts of the column that goes into the
    // table column named columnNames.at(c) (by its header); a missing value
    // or a column of no such name leaves the cell as appendRow would.
    bool appendImportedRows(const QStringList &columnNames, const QList<QStringList> &values,
                            int begin, int end);

    // Runs the batch import wizard on this page to its end.
    void showImportBatchDialog();
    // Asks for a workbook and writes the page's rows into it behind the wait
    // dialog.
    void exportToExcel();
    // The Excel sheet writer of the export task, used from its pool thread
    // while the wait dialog keeps the GUI thread away. closeExcelExport is
    // true when the workbook took the target's place; after any failure the
    // target stays as it was.
    bool openExcelExport(const QString &path);
    bool closeExcelExport();
    QString excelExportError() const;
    bool createExcelSheet(const QString &sheetName, const QStringList &columnNames);
    bool insertExcelRow(const QString &sheetName, const QStringList &columnNames,
                        const QStringList &values);

signals:
    void doubleClickedRec(WIDGET_DATA wData, int recId);

public slots:
    void onDoubleClicked(const QModelIndex &index);

protected:
    ReportTableModel *createTableModel(const QSqlDatabase &database) override;

private:
    bool isRowBlank(int row) const;

    QString m_ticketName;
    QString m_folderName;
    bool m_blankRecordLoaded = false;
    int m_recordId = -1;
    WIDGET_DATA m_loadedRecord;
    ExcelWriter m_exportWriter;
};

#endif // BATCH_QUERY_REPORT_H
