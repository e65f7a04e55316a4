/*
 * Checks SplashScreen's window flags and single overlay label, how it fits a screen's available
 * area, and that finish() hides it once the main window shows. Positions inside the picture are
 * given in the overlay's 800 x 600 design and mapped onto the shown splash, where grabbed pixels
 * are tested for near-white.
 */
#include "SplashScreen.h"

#include <QLabel>
#include <QLayout>
#include <QtTest>

namespace {

// A point of the overlay's design (800 x 600) on the shown splash.
QPoint onSplash(const QLabel *overlay, QPointF design)
{
    // Scales by the label's actual size, then maps into splash coordinates; a 400 x 300 label
    // takes design (400, 291) to (200, 146), qRound lifting 145.5, before the label's own offset
    // is added.
    const QSizeF scale(overlay->width() / 800.0, overlay->height() / 600.0);
    return overlay->mapToParent(
        QPoint(qRound(design.x() * scale.width()), qRound(design.y() * scale.height())));
}

bool whitish(QRgb pixel)
{
    // Near-white means every channel above 235 out of 255.
    return qRed(pixel) > 235 && qGreen(pixel) > 235 && qBlue(pixel) > 235;
}

} // namespace

class TestSplashScreen : public QObject
{
    Q_OBJECT

private slots:
    void showsOverlayAboveBackground()
    {
        SplashScreen splash(nullptr);
        splash.fitInto(QRect(0, 0, 1366, 728));
        QVERIFY(splash.windowFlags().testFlag(Qt::SplashScreen));
        QVERIFY(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        const QList<QLabel *> labels = splash.findChildren<QLabel *>();
        QCOMPARE(labels.size(), 1);
        // Before showing, the overlay keeps its 800 x 600 design size, and the layout centres it
        // horizontally.
        QCOMPARE(labels[0]->size(), QSize(800, 600));
        QVERIFY(!labels[0]->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(splash.layout()->alignment(), Qt::AlignHCenter);
    }

    // Wholly on the screen's available area and centred there, the spinner,
    // its track and the logo inside the picture.
    void fitsTheScreen_data()
    {
        QTest::addColumn<QRect>("area");
        // The rows cover areas shortened by a taskbar, one offset onto a second screen, and one
        // smaller than full HD.
        QTest::newRow("1366x768") << QRect(0, 0, 1366, 728);
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1040);
        QTest::newRow("second screen, right") << QRect(1920, 0, 1366, 768);
        QTest::newRow("small") << QRect(0, 0, 800, 560);
    }

    void fitsTheScreen()
    {
        QFETCH(QRect, area);
        SplashScreen splash(nullptr);
        splash.fitInto(area);
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        const QRect shown = splash.geometry();
        QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(shown.x())
                                                      .arg(shown.y())
                                                      .arg(shown.width())
                                                      .arg(shown.height())));
        // Centred: the gaps on opposite sides may differ by at most one pixel, allowing for an odd
        // leftover.
        QVERIFY(qAbs((shown.left() - area.left()) - (area.right() - shown.right())) <= 1);
        QVERIFY(qAbs((shown.top() - area.top()) - (area.bottom() - shown.bottom())) <= 1);
        QVERIFY(shown.width() == area.width() || shown.height() == area.height() ||
                shown.size() == QSize(1920, 1080));

        auto *overlay = splash.findChild<QLabel *>();
        QVERIFY(splash.rect().contains(overlay->geometry()));
        const QImage picture = splash.grab().toImage();
        QVERIFY(whitish(picture.pixel(onSplash(overlay, {400, 291}))));  // spinner, top dot
        QVERIFY(whitish(picture.pixel(onSplash(overlay, {300, 432}))));  // progress track
        // The track is white at design x 300 but not at 500, so only part of it is drawn as
        // filled.
        QVERIFY(!whitish(picture.pixel(onSplash(overlay, {500, 432})))); // rest of the track
        const QColor logo = picture.pixelColor(onSplash(overlay, {400, 158}));
        const QColor beside = picture.pixelColor(onSplash(overlay, {300, 158}));
        // The logo is told apart only by differing from the pixel a hundred design units to its
        // left.
        QVERIFY(logo != beside);
    }

    void finishesWithTheWindow()
    {
        SplashScreen splash(nullptr);
        splash.show();
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window is exposed before finish(), and the splash must already be hidden when the
        // call returns.
        splash.finish(&window);
        QVERIFY(!splash.isVisible());
    }
};

QTEST_MAIN(TestSplashScreen)
#include "tst_splashscreen.moc"
