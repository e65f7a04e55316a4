#ifndef INFOTABWIDGET_H
#define INFOTABWIDGET_H

#include "QTConnection.h"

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

    // The Excel export and import of the tables are carried out by their own
    // task; until it exists these do nothing (and give false or null).
    bool openExcelExport(const QString &path);
    void closeExcelExport();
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

    QTConnection m_exportConnection;
    OLEDBConnection *m_importConnection = nullptr;
    QString m_lastError;
};

#endif // INFOTABWIDGET_H
