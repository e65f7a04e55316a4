/*
 * Hosts the MainWidget as the central widget of a maximized window, lets it veto closing, and
 * starts the version check once, on the window's first show.
 */
#include "MainWindow.h"

#include "MainWidget.h"

#include <QCloseEvent>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    m_firstShow = true;
    m_mainWidget = new MainWidget(this);
    setCentralWidget(m_mainWidget);
    showMaximized();
}

MainWindow::~MainWindow() = default;

MainWidget *MainWindow::mainWidget() const
{
    return m_mainWidget;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_mainWidget->canClose())
        event->accept();
    else
        event->ignore();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Cleared after the call, so later show events do not run the check again.
    if (m_firstShow) {
        startVersionCheck();
        m_firstShow = false;
    }
}

void MainWindow::startVersionCheck() {}
