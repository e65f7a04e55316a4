#ifndef REPORTSPACE_H
#define REPORTSPACE_H

#include <QModelIndexList>
#include <QWidget>

class QSqlDatabase;
class QSqlTableModel;
class QTableView;
class ReportTableModel;

// The base of every editable table page: one table of the main database in a
// view whose edits stay pending in the model until saveTable writes them all
// in one transaction (0) or keeps them after a failure (20). Column 0 is the
// table's id: always hidden, never written, never matched by a search. Every
// select fetches all rows of the table.
class ReportSpace : public QWidget
{
    Q_OBJECT

public:
    explicit ReportSpace(QWidget *parent = nullptr);

    virtual bool isDirty();
    virtual bool hasColumn(const QString &name) = 0;
    virtual bool createColumn(const QString &name) = 0;
    virtual bool renameCurrentColumn(const QString &name) = 0;
    virtual bool deleteCurrentColumn() = 0;
    virtual void resetSearchCursor() = 0;
    virtual void setupPage();
    virtual void reloadModel();

    void refresh();
    QTableView *tableView() const;
    QSqlTableModel *tableModel() const;

    int saveTable();
    void revertTable();

    bool appendRow();
    bool deleteSelectedRows();
    bool clearTable();
    bool copyRows();
    bool pasteRows();

    QString currentColumnName() const;
    int columnIndexOf(const QString &name) const;

    bool searchContent(bool isPrecise, const QString &searchContent);
    bool replaceInCurrentCell(const QString &searchContent, const QString &replaceContent);
    bool replaceAllContent(bool isAllColumns, const QString &columnName,
                           const QString &searchContent, const QString &replaceContent);
    void stepSearchCursor(int row, int column, bool found);
    int searchRow() const;
    int searchColumn() const;

    // A column of an imported sheet spelt like the id column ("id", "ID",
    // "Id", "iD") is stored with "_" appended.
    static QString importedColumnName(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    // The model reloadModel makes for the page.
    virtual ReportTableModel *createTableModel(const QSqlDatabase &database);
    void setSearchCursor(int row, int column);
    bool isBlobColumn(int column) const;
    bool replaceInCell(const QModelIndex &index, const QString &searchContent,
                       const QString &replaceContent);

    QTableView *m_tableView = nullptr;
    QSqlTableModel *m_tableModel = nullptr;
    QString m_tableName;
    QModelIndexList m_copiedCells;
    int m_searchRow = 0;
    int m_searchColumn = 0;
    int m_reportKind = 0;
};

#endif // REPORTSPACE_H
