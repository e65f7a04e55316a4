#ifndef INFOBROWSEWIDGET_H
#define INFOBROWSEWIDGET_H

#include "InfoImportResult.h"

#include <QWidget>

class InfoTabWidget;
class InfoTabPage;
class InputSearchWidget;
class QVBoxLayout;

// The browsing area of the information page: a key-word search above the
// tabs of the client-information tables, and the save question asked table
// by table before the page is left.
class InfoBrowseWidget : public QWidget
{
    Q_OBJECT

public:
    explicit InfoBrowseWidget(QWidget *parent = nullptr);
    ~InfoBrowseWidget() override;

    InfoTabWidget *infoTabWidget() const;
    bool askSaveModifiedTables();
    // Every table into one workbook, one sheet per table; every sheet of a
    // workbook into a new table. Both read or write the workbook behind the
    // wait dialog; the new tables are made here afterwards.
    void exportToExcel();
    void importFromExcel();

signals:
    void doSearch(bool isPrecise = false, const QString &searchContent = QString());

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static bool isSheetEntry(const QString &sheetName);
    void reportImportFailure(int code, const QString &name);
    QString freeTableName(const QString &name) const;
    bool importSheet(const InfoImportResult &result, const QString &sheetName);

    QVBoxLayout *m_layout = nullptr;
    InfoTabWidget *m_tabs = nullptr;
    InputSearchWidget *m_searchBox = nullptr;
};

#endif // INFOBROWSEWIDGET_H
