#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <QMainWindow>

class MainWidget;

// The top-level window around MainWidget. It closes only when the main
// widget agrees (unsaved work may keep it open) and starts the check for a
// newer version once, on its first show.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    MainWidget *mainWidget() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void startVersionCheck();
    void onNewVersionFound();
    // The update dialog, unless the user asked not to be reminded; held
    // while the start-up's splash screen is up.
    void announceNewVersion();

    MainWidget *m_mainWidget = nullptr;
    bool m_firstShow = true;
};

#endif // MAINWINDOW_H
