#ifndef INFOWIDGET_H
#define INFOWIDGET_H

#include <QWidget>

#include <functional>

class InfoBrowseWidget;
class InfoTabPage;
class InfoTabWidget;
class QStackedWidget;
class QVBoxLayout;

// The "Info List" page: the client-information tables as tabs, and every
// command on them (tables, columns, rows, save, refresh, find and replace).
// The stored tab position of a table always equals its tab index. Table and
// column names are asked for until they pass the name rule and are not taken.
// The numeric results are ErrorMessage codes.
class InfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit InfoWidget(QWidget *parent = nullptr);

    QString currentInfoName() const;
    void confirmSaveModifiedTables();
    InfoBrowseWidget *infoBrowseWidget() const;
    InfoTabPage *currentInfoTabPage() const;

public slots:
    int onFolderTabMoved(int from, int to);
    int onDeleteFolder(int index);
    int onRenameFolder(int index);
    int onCreateNewFolder();
    int onLockFolder(int index);
    int onCreateColumn();
    int onModifyColumnName();
    int onDeleteColumn();
    int onCreateRow();
    int onDeleteRow();
    int onCopyRow();
    int onPasteRow();
    void onRevertTable();
    void onSaveTable();
    void onCopyTable();
    void onMenuDeleteFolder();
    void onMenuRenameFolder();
    void onMenuLockFolder();
    void onMenuCreateColumn();
    void onMenuModifyColumnName();
    void onMenuDeleteColumn();
    void onMenuCreateRow();
    void onMenuDeleteRow();
    void onMenuCopyRow();
    void onMenuPasteRow();
    void onSearchInfoContent(bool isPrecise, const QString &content);
    void onReplaceInfoContent(const QString &searchContent, const QString &replaceContent);
    void onReplaceInfoAllContent(bool isAllColumns, const QString &columnName,
                                 const QString &searchContent, const QString &replaceContent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // What one name-asking command shows and does.
    struct NameCommand
    {
        QString picture, prompt, placeholder, initialText;
        QString invalidHeadline, ruleText, duplicateHeadline;
        std::function<bool(const QString &)> exists;
        std::function<bool(const QString &)> action;
        bool retryOnFailure = true; // false: a failed action ends the loop
    };

    void initUi();
    void loadInfoTables();
    bool askName(const NameCommand &command);
    bool infoTableExists(const QString &name) const;
    bool createInfoTable(const QString &name);
    bool copyInfoTable(const QString &newName);
    bool renameInfoTableAt(int index, const QString &newName);
    void openTablePage(const QString &name);
    int saveBeforeRefresh(InfoTabPage *page, const QString &question);
    int saveCurrentTable();
    void showTips(const QString &headline, const QString &detail = QString());
    void showWarning(const QString &headline, const QString &detail = QString());
    InfoTabWidget *tabs() const;

    QVBoxLayout *m_layout = nullptr;
    QStackedWidget *m_stack = nullptr;
    InfoBrowseWidget *m_browseWidget = nullptr;
};

#endif // INFOWIDGET_H
