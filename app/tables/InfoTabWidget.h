#ifndef INFOTABWIDGET_H
#define INFOTABWIDGET_H

#include "ExcelWriter.h"

#include <QTabWidget>

class InfoTabPage;
class OLEDBConnection;
class QMenu;

// One tab per client-information table, the tab bar below the pages; each
// tab's widget is a scroll area holding the table's page. Tab moves, and the
// Rename and Delete entries of a tab's context menu, are signalled for the
// information page to carry out.
class InfoTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit InfoTabWidget(QWidget *parent = nullptr);

    int addPage(InfoTabPage *page);
    void removePage(int index);
    void setPageTabText(int index, const QString &text);
    InfoTabPage *currentPage() const;
    InfoTabPage *pageAt(int index) const;
    int saveCurrentPage();
    void revertCurrentPage();
    void updateLockIcon(int index);
    // The tab's context menu, filled and connected; showTabMenu runs it.
    QMenu *createTabMenu(int index);
    void showTabMenu(int index, const QPoint &globalPos);

    // The Excel sheet writer and the workbook reader of the tables' Excel
    // task, used from its pool thread while the wait dialog keeps the GUI
    // thread away. closeExcelExport is true when the workbook took the target's
    // place; after any failure the target stays as it was.
    bool openExcelExport(const QString &path);
    bool closeExcelExport();
    QString excelExportError() const;
    bool createExcelSheet(const QString &sheet, const QStringList &columnNames);
    bool insertExcelRow(const QString &sheet, const QStringList &columnNames,
                        const QStringList &values);
    bool openExcelImport(const QString &path, bool flag);
    void closeExcelImport();
    OLEDBConnection *excelImportConnection() const;

signals:
    void folderTabMoved(int from, int to);
    void folderDeleteClicked(int index);
    void folderNameRenameClicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void applyStyle();

    ExcelWriter m_exportWriter;
    OLEDBConnection *m_importConnection = nullptr;
    QString m_lastError;
};

#endif // INFOTABWIDGET_H
