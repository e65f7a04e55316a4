#ifndef INFORECORDRUNNABLE_H
#define INFORECORDRUNNABLE_H

#include "ExcelSheetCopy.h"
#include "InfoImportResult.h"
#include "RunnablePrototype.h"

class InfoTabWidget;

// The Excel task of the client-information tables. Mode 1 exports every
// table into one workbook, one sheet per table named by its tab; the tabs are
// copied by the constructor (GUI thread) and work() writes only that copy.
// Mode 0 reads every sheet of a workbook (names checked by the name rule)
// for the browse page to make tables of; it creates nothing itself. Any other
// mode does nothing. The task reports through its error code only.
class InfoRecordRunnable : public RunnablePrototype
{
public:
    InfoRecordRunnable(const int &mode, const QString &path, InfoTabWidget *tabWidget);
    ~InfoRecordRunnable() override;

    int errorCode() const;
    // The writer's reason for a failed export; empty when it gave none. For
    // an import refused for its columns: the sheet's name (too many columns)
    // or the repeated column name; for a workbook the reader could not read
    // (on opening it or later): the reader's reason.
    QString errorText() const;
    // SQLite's 2,000 columns, less the id.
    static constexpr int maxImportedColumns = 1999;
    InfoImportResult importResult() const;

protected:
    void work() override;

private:
    void exportTables();
    bool writeSheets();
    void importWorkbook();
    void readSheet(const QString &name);
    bool noteReadFailure();
    static int withoutTrailingBlanks(QList<QStringList> &values);

    int m_mode = 0;
    InfoTabWidget *m_tabWidget = nullptr;
    QString m_path;
    QStringList m_sheetNames;
    QList<InfoImportSheet> m_sheets;
    QList<InfoImportColumn> m_columns;
    int m_errorCode = 0;
    std::atomic<int> m_counter{0};
    QList<ExcelSheetCopy> m_tables; // export: the tabs as the constructor found them
    QString m_errorText;
};

#endif // INFORECORDRUNNABLE_H
