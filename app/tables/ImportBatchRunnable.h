#ifndef IMPORTBATCHRUNNABLE_H
#define IMPORTBATCHRUNNABLE_H

#include "RunnablePrototype.h"

#include <QStringList>
#include <QVector>
#include <functional>

class OLEDBConnection;

// The batch import wizard's work on the workbook, off the GUI thread behind
// the wait dialog. The task opens the workbook itself (its connection is
// made, used and closed on the pool thread) and either counts one sheet (its
// column names and its rows up to the last with a value in one of them) or
// streams rows of it into the template's batch table in one transaction: the
// sheet is never held whole, a read that fails half way stores nothing, and
// the rows end with the last that has a value in a matched column.
class ImportBatchRunnable : public RunnablePrototype
{
public:
    // Rows [begin, end) of the sheet (end -1: up to its last row) go into
    // the batch table's columns; column i takes the sheet column
    // sheetColumns.at(sources.at(i)), or an empty text for a source of -1.
    // Without sheet columns, end - begin empty rows are stored; the workbook
    // is not read then, nor for an empty range.
    struct Import
    {
        QString templateId;
        QStringList columns;
        QVector<int> sources;
        QStringList sheetColumns;
        bool replace = false;
        int begin = 0;
        int end = -1;
    };

    // Counts the sheet.
    ImportBatchRunnable(const QString &path, const QString &sheet);
    // Imports from the sheet.
    ImportBatchRunnable(const QString &path, const QString &sheet, const Import &import);
    ~ImportBatchRunnable() override;

    QStringList columns() const;
    int rowCount() const;
    // Why the workbook could not be read; empty when it was.
    QString readError() const;
    // True when the rows could not be stored, with the driver's reason (if
    // it gave one) in storeError().
    bool storeFailed() const;
    QString storeError() const;

protected:
    void work() override;

private:
    bool openWorkbook(OLEDBConnection &workbook);
    void countRows(OLEDBConnection &workbook);
    void importRows(OLEDBConnection *workbook);
    bool readRows(OLEDBConnection *workbook, const std::function<bool(const QStringList &)> &store);
    static bool isBlank(const QStringList &values);

    QString m_path;
    QString m_sheet;
    bool m_importing = false;
    Import m_import;
    QStringList m_columns;
    int m_rowCount = 0;
    QString m_readError;
    bool m_storeFailed = false;
    QString m_storeError;
    std::atomic<int> m_counter{0};
};

#endif // IMPORTBATCHRUNNABLE_H
