#ifndef FOLDERTABWIDGET_H
#define FOLDERTABWIDGET_H

#include <QTabWidget>

class FolderTabBar;
class InputSearchWidget;
class QCompleter;
class QMenu;
class Ticket;
class TicketFolder;

// The template folders as tabs, each page a TicketFolder. Keeps at most one
// checked ticket button over all pages, turns Ctrl+C, Ctrl+X, Ctrl+V and
// Delete into signals and filters the current page from the search field in
// its top-right corner.
class FolderTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit FolderTabWidget(QWidget *parent = nullptr);

    int addFolder(TicketFolder *folder);
    void removeFolder(int index);
    void renameFolder(int index, const QString &name);
    TicketFolder *folderAt(int index) const;
    QString folderNameAt(int index) const;
    TicketFolder *currentFolder() const;
    QString currentFolderName() const;
    TicketFolder *folderByName(const QString &name) const;
    int indexOfFolder(const QString &name) const;
    bool setCurrentFolder(const QString &name);
    void showFolder(const QString &name);
    Ticket *currentTicket() const;
    void clearTicketSelection();
    void setPasteEnabled(bool enabled);
    void clearCutMarks();
    void selectTicket(const QString &folderName, const QString &ticketName);
    void refreshCompleter();
    FolderTabBar *folderTabBar() const;
    InputSearchWidget *searchField() const;

    // The menu of the tab at index; contextMenuEvent runs it.
    QMenu *createTabMenu(int index);

signals:
    void folderDeleteClicked(int indxOfTab);
    void folderNameRenameClicked(int indxOfTab);
    void ticketSelected();
    void copyTicketRequested();
    void cutTicketRequested();
    void pasteTicketRequested();
    void deleteTicketRequested();

public slots:
    void onCurrentChanged();
    void onCompleterTipSelected(const QString &ticket);
    void onSelectChanged();
    void onFuzzySearchConfirmed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void addShortcut(const QKeySequence &keys, void (FolderTabWidget::*signal)());

    FolderTabBar *m_tabBar = nullptr;
    QWidget *m_corner = nullptr;
    InputSearchWidget *m_searchField = nullptr;
    QCompleter *m_completer = nullptr;
};

#endif // FOLDERTABWIDGET_H
