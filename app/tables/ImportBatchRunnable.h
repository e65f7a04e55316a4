#ifndef IMPORTBATCHRUNNABLE_H
#define IMPORTBATCHRUNNABLE_H

#include "DatabaseConnection.h"
#include "RunnablePrototype.h"

#include <QPointer>
#include <QStringList>
#include <QVector>
#include <functional>

class OLEDBConnection;
class QThread;

// The batch import wizard's work on the workbook, off the GUI thread behind
// the wait dialog. The workbook is read once per wizard run: one task opens
// it (its shared texts and styles are read then) and hands it to the wizard,
// which gives it to the later tasks; these either count one sheet (its column
// names and its rows up to the last with a value in one of them) or stream
// rows of it into the template's batch table in one transaction: the sheet
// is never held whole, a read that fails half way stores nothing, and the
// rows end with the last that has a value in a matched column.
//
// The workbook is used by one thread at a time: a task takes it over from
// the thread that made the task for its run and gives it back at its end.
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

    // Opens the workbook at path.
    explicit ImportBatchRunnable(const QString &path);
    // Counts the sheet of the open workbook (not owned).
    ImportBatchRunnable(DatabaseConnection *workbook, const QString &sheet);
    // Imports from the sheet of the open workbook (not owned).
    ImportBatchRunnable(DatabaseConnection *workbook, const QString &sheet, const Import &import);
    ~ImportBatchRunnable() override;

    // The workbook this task opened, now the caller's; null when it did not
    // open. Only the first call hands it over.
    DatabaseConnection *takeWorkbook();
    QStringList columns() const;
    int rowCount() const;
    // Why the workbook could not be read, in the reader's words; empty when
    // it was read, or when it was refused before (see refusal()).
    QString readError() const;
    // Why the file could not even be tried (missing, read-only, held by
    // another program); empty otherwise.
    QString refusal() const;
    // True when the rows could not be stored, with the driver's reason (if
    // it gave one) in storeError(); also when the task could not reach the
    // database at all.
    bool storeFailed() const;
    QString storeError() const;

protected:
    void work() override;
    // Opening and counting read only the workbook.
    bool usesMainDatabase() const override;

private:
    enum Mode
    {
        Open,
        Count,
        Store
    };

    void openWorkbook();
    void countRows(OLEDBConnection &workbook);
    void importRows(OLEDBConnection *workbook);
    bool readRows(OLEDBConnection *workbook, const std::function<bool(const QStringList &)> &store);
    void noteReadFailure(const OLEDBConnection &workbook);
    static bool isBlank(const QStringList &values);

    Mode m_mode;
    QString m_path;
    QString m_sheet;
    Import m_import;
    QPointer<DatabaseConnection> m_workbook;
    bool m_ownsWorkbook = false;
    bool m_lent = false; // the workbook belongs to no thread until work() takes it
    QThread *m_home = nullptr;
    QStringList m_columns;
    int m_rowCount = 0;
    QString m_readError;
    QString m_refusal;
    bool m_storeFailed = false;
    QString m_storeError;
    std::atomic<int> m_counter{0};
};

#endif // IMPORTBATCHRUNNABLE_H
