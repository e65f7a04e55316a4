#include "SplashScreen.h"

#include <QLabel>
#include <QLayout>
#include <QtTest>

class TestSplashScreen : public QObject
{
    Q_OBJECT

private slots:
    void showsOverlayAboveBackground()
    {
        SplashScreen splash(nullptr);
        QVERIFY(splash.windowFlags().testFlag(Qt::SplashScreen));
        QVERIFY(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        const QList<QLabel *> labels = splash.findChildren<QLabel *>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels[0]->size(), QSize(800, 600));
        QVERIFY(!labels[0]->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(splash.layout()->alignment(), Qt::AlignHCenter);
    }

    void finishesWithTheWindow()
    {
        SplashScreen splash(nullptr);
        splash.show();
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        splash.finish(&window);
        QVERIFY(!splash.isVisible());
    }
};

QTEST_MAIN(TestSplashScreen)
#include "tst_splashscreen.moc"
