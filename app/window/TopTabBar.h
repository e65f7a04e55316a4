#ifndef TOPTABBAR_H
#define TOPTABBAR_H

#include <QStringList>
#include <QTabBar>

// The row of tabs above the ribbon: the fixed home tab "Management" (index 0,
// never closable, never removed) and one closable tab per ticket open for
// filling in, carrying the ticket name as text and tool tip and the folder
// name as tab data. The list of open names always names exactly the ticket
// tabs, in the order they were added. The bar removes no tab by itself: a
// close button only reports tabAboutToClose; the owner decides.
class TopTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit TopTabBar(QWidget *parent = nullptr);

    int addTicketTab(const QString &folderName, const QString &ticketName);
    void removeTicketTab(const QString &ticketName);
    bool containsTicket(const QString &ticketName) const;
    QStringList openTicketNames() const;
    void selectTicketTab(const QString &ticketName);
    void selectHomeTab();
    int reconnectCloseButtons();

signals:
    void homeTabClicked();
    void tabClicked(QString folderName, QString ticketName);
    void tabAboutToClose(QString ticketName);

public slots:
    void onTabCloseRequested(int index);
    void onTabMoved();
    void onTabChanged(int index);

private:
    void applyStyle();
    int ticketTabIndex(const QString &ticketName) const;
    void connectCloseButton(QWidget *button, int index);

    QStringList m_openTicketNames;
};

#endif // TOPTABBAR_H
