#ifndef INFOBROWSEWIDGET_H
#define INFOBROWSEWIDGET_H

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
    // The Excel export and import of all tables are carried out by their own
    // task; until it exists these do nothing.
    void exportToExcel();
    void importFromExcel();

signals:
    void doSearch(bool isPrecise = false, const QString &searchContent = QString());

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool importSheet(const QString &sheetName);
    void addImportedColumn(const QString &columnName, InfoTabPage *page);

    QVBoxLayout *m_layout = nullptr;
    InfoTabWidget *m_tabs = nullptr;
    InputSearchWidget *m_searchBox = nullptr;
};

#endif // INFOBROWSEWIDGET_H
