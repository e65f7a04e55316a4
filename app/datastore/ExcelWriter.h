#ifndef EXCELWRITER_H
#define EXCELWRITER_H

#include <QSet>
#include <QString>
#include <QStringList>

struct lxw_workbook;
struct lxw_worksheet;

// Writes one .xlsx workbook, sheet by sheet and row by row, every cell as
// text. Names and values are plain data. The workbook is built in a temporary
// file beside the target, locked while it is written, and renamed into place
// only by a close after which nothing failed; any failure leaves the target
// as it was. Opening removes from the target's folder the temporary files
// of exports that were killed half way (whatever their targets' names). The program's own
// files are refused as targets. No Qt object: usable on a pool thread, by one
// thread at a time.
class ExcelWriter
{
public:
    // The longest text a cell can hold.
    static constexpr int maxCellLength = 32767;

    ExcelWriter();
    ~ExcelWriter();
    ExcelWriter(const ExcelWriter &) = delete;
    ExcelWriter &operator=(const ExcelWriter &) = delete;

    // Starts a workbook for path, which must end in ".xlsx" and lie in an
    // existing folder; a workbook still open is abandoned first.
    bool open(const QString &path);
    // Adds a sheet whose first row holds the column names, and makes it the
    // sheet that addRow fills. The name is cut to 31 characters and made
    // unique without regard to case by "_2", "_3", ... No columns: false.
    bool addSheet(const QString &name, const QStringList &columnNames);
    // Appends one row of texts to the current sheet.
    bool addRow(const QStringList &values);
    // Finishes the workbook; true when it took the target's place.
    bool close();
    // Drops the workbook being written; the target is not touched.
    void abandon();

    // Why the last failure happened; empty when nothing failed.
    QString errorText() const;

private:
    bool fail(const QString &why);
    void dropTemporary();
    QString uniqueSheetName(const QString &name) const;

    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    QString m_target;
    QString m_temporary;
    int m_temporaryLock = -1;  // the open temporary file, locked while written
    QSet<QString> m_sheetKeys; // the sheet names so far, folded
    int m_row = 0;
    bool m_failed = false;
    QString m_error;
};

#endif // EXCELWRITER_H
