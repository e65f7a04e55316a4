#ifndef TICKETFOLDER_H
#define TICKETFOLDER_H

#include <QList>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QGridLayout;
class QMenu;
class QVBoxLayout;
class SearchTicketResultTopTip;
class Ticket;

// The page of one folder tab: the folder's ticket buttons three to a row in
// one exclusive group, a "No More" footer, a "Paste" context menu and a
// search view that shows only the buttons whose name holds a key word.
class TicketFolder : public QWidget
{
    Q_OBJECT

public:
    explicit TicketFolder(const QString &folderName, QWidget *parent = nullptr);

    // The folder's buttons are built when the page is first shown, or first
    // asked about: loader then adds them (addTicket), once.
    void setTicketLoader(std::function<void(TicketFolder *)> loader);
    bool ticketsLoaded() const { return !m_loader; }
    void loadTickets() const;

    QString folderName() const;
    // Also renames the folder of every button of the page.
    void setFolderName(const QString &name);
    // A button of that name already there (the loader read the template
    // just stored) is given back instead of a second one.
    Ticket *addTicket(const QString &ticketName, const QPixmap &thumbnail);
    void addTicketButton(Ticket *ticket);
    // The button goes once control returns to the event loop.
    void removeTicket(const QString &ticketName);
    // In group order.
    QList<Ticket *> tickets() const;
    Ticket *findTicket(const QString &ticketName) const;
    bool containsTicket(const QString &ticketName) const;
    Ticket *clickTicket(const QString &ticketName);
    Ticket *currentTicket() const;
    void uncheckCurrentTicket();
    void setPasteEnabled(bool enabled);
    void clearCutMarks();
    void searchTickets(const QString &keyword);
    bool isSearchView() const;
    SearchTicketResultTopTip *searchResultTip() const;
    QGridLayout *grid() const;

    // The page's context menu; contextMenuEvent runs it.
    QMenu *createContextMenu();

signals:
    void pasteTicket();
    void ticketSignalDelegate(const QString &folder, const QString &ticket, int actionType);
    void ticketSelected();

public slots:
    void endSearch();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QWidget *buildFooter();
    void placeInGrid(QWidget *widget);
    QList<QWidget *> takeGridWidgets();
    void showSearchResultTip(bool notFound);

    QString m_folderName;
    std::function<void(TicketFolder *)> m_loader;
    bool m_searchView = false;
    QVBoxLayout *m_layout = nullptr;
    QGridLayout *m_grid = nullptr;
    QButtonGroup *m_group = nullptr;
    SearchTicketResultTopTip *m_searchTip = nullptr;
    QWidget *m_footer = nullptr;
    int m_row = 0;
    int m_column = 0;
    bool m_pasteEnabled = false;
};

#endif // TICKETFOLDER_H
