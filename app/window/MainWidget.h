#ifndef MAINWIDGET_H
#define MAINWIDGET_H

#include <QWidget>

class InfoWidget;
class MainWidgetController;
class NavigationBar;
class QHBoxLayout;
class QRibbon;
class QStackedWidget;
class QVBoxLayout;
class SettingsWidget;
class TicketManagementWidget;
class TopTabBar;

// The main window's central widget: the navigation column on the left and,
// on the right from top to bottom, the ticket tab bar, the ribbon and the
// stack of pages (0 ticket area, 1 information tables, 2 settings).
class MainWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MainWidget(QWidget *parent = nullptr);

    void setCurrentPage(int index);
    int currentPage() const;
    // True when the program may close; unsaved work gets its question first.
    bool canClose();
    // The settings page's Update button shows that a newer version exists.
    void showUpdateAvailable();

    NavigationBar *navigationBar() const;
    TopTabBar *tabBar() const;
    InfoWidget *infoWidget() const;
    QRibbon *ribbon() const;
    TicketManagementWidget *ticketArea() const;
    SettingsWidget *settingsPage() const;
    MainWidgetController *controller() const;

private:
    void buildPages();

    MainWidgetController *m_controller = nullptr;
    QHBoxLayout *m_rootLayout = nullptr;
    QVBoxLayout *m_rightLayout = nullptr;
    NavigationBar *m_navigationBar = nullptr;
    TopTabBar *m_tabBar = nullptr;
    QRibbon *m_ribbon = nullptr;
    QStackedWidget *m_pageStack = nullptr;
    TicketManagementWidget *m_ticketArea = nullptr;
    InfoWidget *m_infoPage = nullptr;
    SettingsWidget *m_settingsPage = nullptr;
};

#endif // MAINWIDGET_H
