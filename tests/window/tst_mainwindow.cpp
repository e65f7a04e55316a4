/*
 * Builds MainWindow against a temporary data store and checks its layout, its navigation between
 * pages, that it closes, and the start-up update check. The update test serves a manifest from a
 * LocalHttpServer and points Settings.ini at it. PromptAnswerer intercepts the update dialog and
 * records what was on screen when the dialog appeared. The splash row reproduces the start-up
 * order: splash shown, window built, window shown, splash finished.
 */
#include "ApplicationInfo.h"
#include "LenConverter.h"
#include "LocalHttpServer.h"
#include "MainWidget.h"
#include "MainWindow.h"
#include "NavigationBar.h"
#include "NavigationButton.h"
#include "NewVersionChecker.h"
#include "PromptAnswerer.h"
#include "PromptLayer.h"
#include "SettingsWidget.h"
#include "ShellGlobals.h"
#include "SplashScreen.h"
#include "TicketManagementWidget.h"
#include "TopTabBar.h"
#include "datastore/DataStoreFixture.h"

#include <QBoxLayout>
#include <QCryptographicHash>
#include <QSettings>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

class TestMainWindow : public QObject
{
    Q_OBJECT

    // The ticket area reads and writes the application folder's database and
    // history file: a temporary one.
    DataStoreFixture m_db;

    // QIcon has no equality operator, so icons are compared by rendering both at 64x64.
    static QImage iconImage(const QIcon &icon) { return icon.pixmap(64, 64).toImage(); }

private slots:
    void initTestCase()
    {
        // Both are initialised once, before any window is built.
        LenConverter::initRem();
        ApplicationInfo::init();
    }

    void layout()
    {
        MainWindow window;
        QVERIFY(window.windowState().testFlag(Qt::WindowMaximized));
        MainWidget *widget = window.mainWidget();
        QCOMPARE(window.centralWidget(), widget);

        auto *root = qobject_cast<QHBoxLayout *>(widget->layout());
        QVERIFY(root);
        QCOMPARE(root->spacing(), 0);
        QCOMPARE(root->contentsMargins(), QMargins());
        QCOMPARE(root->itemAt(0)->widget(), widget->navigationBar());
        auto *right = qobject_cast<QVBoxLayout *>(root->itemAt(1)->layout());
        QVERIFY(right);
        QCOMPARE(right->count(), 3);
        QCOMPARE(right->itemAt(0)->widget(), widget->tabBar());
        // For the middle item, only the presence of a widget is checked.
        QVERIFY(right->itemAt(1)->widget()); // the ribbon's place
        auto *pages = qobject_cast<QStackedWidget *>(right->itemAt(2)->widget());
        QVERIFY(pages);
        QCOMPARE(pages->count(), 3);
        QVERIFY(qobject_cast<TicketManagementWidget *>(pages->widget(0)));
        QCOMPARE(widget->navigationBar()->width(), 282);
    }

    void navigationTurnsPages()
    {
        MainWindow window;
        MainWidget *widget = window.mainWidget();
        const QList<NavigationButton *> buttons =
            widget->navigationBar()->findChildren<NavigationButton *>();
        // Buttons are taken in findChildren order; clicking the third shows page 2, and clicking
        // the first returns to page 0.
        QTest::mouseClick(buttons[2], Qt::LeftButton);
        QCOMPARE(widget->currentPage(), 2);
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        QCOMPARE(widget->currentPage(), 0);
    }

    void closesWhenNothingIsOpen()
    {
        MainWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // close() returning true means the close was accepted and the window hides.
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
    }

    void startUpVersionCheck_data()
    {
        QTest::addColumn<bool>("dontShow");
        QTest::addColumn<bool>("withSplash");
        QTest::newRow("dialog runs") << false << false;
        QTest::newRow("do not remind") << true << false;
        QTest::newRow("dialog after the splash") << false << true;
    }

    void startUpVersionCheck()
    {
        QFETCH(bool, dontShow);
        QFETCH(bool, withSplash);
        // "package" is 7 bytes, which matches "size":7 in the manifest, and its SHA-256 hex fills
        // "sha256", so the manifest describes this payload.
        const QByteArray package("package");
        LocalHttpServer server;
        server.setAnswer(
            QStringLiteral("/manifest.json"),
            {200, "{\"version\":\"9.0\",\"fileName\":\"Slipwright-9.0\",\"size\":7,\"url\":"
                  "\"p\",\"sha256\":\"" +
                      QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex() +
                      "\"}"});
        const QString settingsFile = appDirPath + QStringLiteral("/Settings.ini");
        {
            QSettings settings(settingsFile, QSettings::IniFormat);
            settings.setValue(QStringLiteral("AppUpdate/manifestUrl"),
                              server.url(QStringLiteral("/manifest.json")).toString());
        }
        dontShowUpdateInfo = dontShow;
        // What the user would see when the dialog runs.
        bool splashUp = false;
        bool windowShown = false;
        MainWindow *shownWindow = nullptr;
        PromptAnswerer answers;
        if (!dontShow) {
            // The queued answer records whether a SplashScreen is a top-level widget and whether
            // the window is visible at the moment the prompt appears, then answers 0.
            answers.enqueue([&](const PromptRequest &) {
                const QWidgetList windows = QApplication::topLevelWidgets();
                splashUp = std::any_of(windows.cbegin(), windows.cend(), [](QWidget *w) {
                    return qobject_cast<SplashScreen *>(w) != nullptr;
                });
                windowShown = shownWindow && shownWindow->isVisible();
                return QVariant(0);
            });
        }

        // The start-up's order: the splash is up while the window is built
        // and goes once the window is shown.
        std::unique_ptr<SplashScreen> splash(withSplash ? new SplashScreen(nullptr) : nullptr);
        if (splash)
            splash->show();
        MainWindow window;
        shownWindow = &window;
        // The checker goes once it has finished.
        QTRY_VERIFY_WITH_TIMEOUT(server.requestCount() == 1 &&
                                     window.findChildren<NewVersionChecker *>().isEmpty(),
                                 10000);
        if (splash) {
            // Nothing may wait behind the splash, which stays above it.
            QCOMPARE(answers.requests().size(), 0);
            window.show();
            splash->finish(&window);
            splash.reset();
            QTRY_COMPARE(answers.requests().size(), 1);
        }
        QCOMPARE(answers.requests().size(), dontShow ? 0 : 1);
        // In every row, a prompt never coincides with the splash, and whenever the dialog ran, the
        // window was already visible.
        QVERIFY(!splashUp);
        QCOMPARE(windowShown, !dontShow);
        if (!dontShow)
            QCOMPARE(answers.requests()[0].headline, QStringLiteral("UpdateDialog"));
        QToolButton *update = nullptr;
        // The Update button is found by its text among SettingsWidget's tool buttons; every row
        // expects the enable icon, whether or not the dialog was shown.
        for (QToolButton *b : window.findChild<SettingsWidget *>()->findChildren<QToolButton *>()) {
            if (b->text() == QLatin1String("Update"))
                update = b;
        }
        QCOMPARE(iconImage(update->icon()),
                 iconImage(QIcon(QStringLiteral(":/Settings/Images/update_enable.svg"))));
        // The settings file and the global are reset, so later rows start with no manifest URL and
        // with reminders on.
        QFile::remove(settingsFile);
        dontShowUpdateInfo = false;
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
