#include "MainWindow.h"

#include "ApplicationInfo.h"
#include "MainWidget.h"
#include "NewVersionChecker.h"
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "UpdateDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSplashScreen>

namespace {

// The start-up's splash screen until the start-up deletes it; a click may
// hide it before then, while the start-up still waits for this window.
QSplashScreen *startUpSplash()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *splash = qobject_cast<QSplashScreen *>(window))
            return splash;
    }
    return nullptr;
}

} // namespace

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
    announceNewVersion();
}

void MainWindow::announceNewVersion()
{
    // The splash stays above every window, so a dialog opened now would sit
    // hidden behind it while its modal loop held the start-up, splash and
    // all. It runs once the splash is gone and the start-up has reached its
    // event loop, above this window.
    if (QSplashScreen *splash = startUpSplash()) {
        connect(splash, &QObject::destroyed, this, &MainWindow::announceNewVersion,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        return;
    }
    if (dontShowUpdateInfo)
        return;
    UpdateDialog dialog(nullptr);
    PromptLayer::execDialog(&dialog);
}
