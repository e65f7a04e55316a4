#include "MainWindow.h"

#include "ApplicationInfo.h"
#include "MainWidget.h"
#include "NewVersionChecker.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "UpdateDialog.h"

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
    if (m_firstShow) {
        startVersionCheck();
        m_firstShow = false;
    }
}

void MainWindow::startVersionCheck()
{
    auto *checker = new NewVersionChecker(this);
    connect(checker, &NewVersionChecker::newVersionFound, this, &MainWindow::onNewVersionFound);
    connect(checker, &NewVersionChecker::finished, this, [checker] { checker->deleteLater(); });
    checker->checkNewVersion(ApplicationInfo::identifier());
}

void MainWindow::onNewVersionFound()
{
    m_mainWidget->showUpdateAvailable();
    if (dontShowUpdateInfo)
        return;
    UpdateDialog dialog(nullptr);
    PromptLayer::execDialog(&dialog);
}
