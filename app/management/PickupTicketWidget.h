#ifndef PICKUPTICKETWIDGET_H
#define PICKUPTICKETWIDGET_H

#include "TicketClipboard.h"
#include "TicketProperty.h"

#include <QPointer>
#include <QWidget>

class FolderTabWidget;
class HistoryRecord;
class QScrollArea;
class QVBoxLayout;
class Ticket;
class TicketFolder;

// The home page of the ticket area: the history of recently opened tickets
// over the folder tabs, in one scrolling column. Carries out the commands
// that change folders and templates against the main database; the screen
// changes only after the database step committed, and each command returns
// whether it did. Folder tab i is the FolderOrder row at position i.
class PickupTicketWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PickupTicketWidget(QWidget *parent = nullptr);

    FolderTabWidget *folderTabWidget() const;
    HistoryRecord *historyRecord() const;
    QScrollArea *scrollArea() const;
    Ticket *currentTicket() const;
    QString currentTicketName() const;

    bool addFolder(const QString &folderName);
    bool renameFolder(int index, const QString &newName);
    bool deleteFolder(int index);
    bool folderExists(const QString &folderName);
    bool ticketExists(const QString &ticketName);
    bool createTicket(const TicketProperty &property);
    bool deleteTicket(const QString &ticketName);

    void setClipboardTicket(const TicketClipboard &clipboard);
    TicketClipboard clipboardTicket() const;
    void clearClipboardTicket();
    void pasteCopiedTicket();
    void pasteCutTicket();

    void scrollToTicket(Ticket *ticket);
    void scrollToTicketLater(Ticket *ticket);
    void selectTicket(const QString &folderName, const QString &ticketName);
    void scrollToFolderTabs();

signals:
    void ticketRequestedDelegate(const QString &folderName, const QString &ticketName, int option);

public slots:
    void onCurrentSelectChanged();
    void onHistoryRecordUnexpanded();
    void onEmptyRecordClicked();

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildCaptionRow();
    void buildScrollArea();
    void loadFolders();
    void loadFolderTickets(TicketFolder *folder);
    int addFolderPage(TicketFolder *folder);
    void renumberFoldersIfNeeded(const QStringList &names);
    QString askPastedName(bool sameFolder);
    void showTips(const QString &headline, const QString &detail = QString(), int icon = 0);

    QVBoxLayout *m_layout = nullptr;
    QWidget *m_contentWidget = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    HistoryRecord *m_historyRecord = nullptr;
    FolderTabWidget *m_folderTabs = nullptr;
    QPointer<Ticket> m_currentTicket;
    QPointer<Ticket> m_pendingTicket;
    int m_pendingTimerId = 0;
    TicketClipboard m_clipboard;
};

#endif // PICKUPTICKETWIDGET_H
