#ifndef BATCH_QUERY_REPORT_H
#define BATCH_QUERY_REPORT_H

#include "QTConnection.h"
#include "ReportSpace.h"
#include "WidgetData.h"

#include <QSqlDatabase>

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

    // Runs the batch import wizard on this page to its end.
    void showImportBatchDialog();
    // The Excel export is carried out by its own task; until that exists
    // these do nothing (and give false).
    void exportToExcel();
    bool openExcelExport(const QString &path);
    void closeExcelExport();
    QSqlDatabase excelExportDatabase();
    bool createExcelSheet(const QString &sheetName, const QStringList &columnNames);
    bool insertExcelRow(const QString &sheetName, const QStringList &columnNames,
                        const QStringList &values);

signals:
    void doubleClickedRec(WIDGET_DATA wData, int recId);

public slots:
    void onDoubleClicked(const QModelIndex &index);

private:
    bool isRowBlank(int row) const;

    QString m_ticketName;
    QString m_folderName;
    bool m_blankRecordLoaded = false;
    int m_recordId = -1;
    WIDGET_DATA m_loadedRecord;
    QTConnection m_exportConnection;
};

#endif // BATCH_QUERY_REPORT_H
