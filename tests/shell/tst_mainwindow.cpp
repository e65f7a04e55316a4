/*
 * Builds the real main window on a temporary data store and checks its widget tree: a navigation
 * bar beside a column of tab bar, ribbon slot and stacked pages. It also checks that navigation
 * buttons turn those pages and that the window closes at once when nothing is open.
 */
#include "MainWidget.h"
#include "MainWindow.h"
#include "NavigationBar.h"
#include "NavigationButton.h"
#include "TicketManagementWidget.h"
#include "TopTabBar.h"
#include "datastore/DataStoreFixture.h"

#include <QBoxLayout>
#include <QStackedWidget>
#include <QtTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

    // The ticket area reads and writes the application folder's database and
    // history file: a temporary one.
    DataStoreFixture m_db;

private slots:
    void layout()
    {
        MainWindow window;
        // The window starts maximized.
        QVERIFY(window.windowState().testFlag(Qt::WindowMaximized));
        MainWidget *widget = window.mainWidget();
        QCOMPARE(window.centralWidget(), widget);

        auto *root = qobject_cast<QHBoxLayout *>(widget->layout());
        QVERIFY(root);
        QCOMPARE(root->spacing(), 0);
        QCOMPARE(root->contentsMargins(), QMargins());
        // The navigation bar fills the first slot of the root row, and the right-hand column fills
        // the second.
        QCOMPARE(root->itemAt(0)->widget(), widget->navigationBar());
        auto *right = qobject_cast<QVBoxLayout *>(root->itemAt(1)->layout());
        QVERIFY(right);
        QCOMPARE(right->count(), 3);
        QCOMPARE(right->itemAt(0)->widget(), widget->tabBar());
        // Only checks that a widget fills the ribbon's slot, not what kind of widget it is.
        QVERIFY(right->itemAt(1)->widget()); // the ribbon's place
        auto *pages = qobject_cast<QStackedWidget *>(right->itemAt(2)->widget());
        QVERIFY(pages);
        // Three pages, the ticket area first at index 0.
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
        // Relies on findChildren returning the buttons in an order where the third button turns
        // page 2.
        QTest::mouseClick(buttons[2], Qt::LeftButton);
        QCOMPARE(widget->currentPage(), 2);
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        QCOMPARE(widget->currentPage(), 0);
    }

    void closesWhenNothingIsOpen()
    {
        MainWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // close() returns true only when the close was accepted, so no prompt may hold it open.
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
