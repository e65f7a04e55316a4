/*
 * Tests the shell's global helpers: pixel and font scaling under uiScaleFactor, PNG encoding and
 * decoding of images and pixmaps, and the desktop folder lookup. The scaling rows change the
 * shared global, so cleanup sets it back to 1.0 after every test function.
 */
#include "ShellGlobals.h"

#include <QColor>
#include <QPainter>
#include <QtTest>

class TestShellHelpers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { uiScaleFactor = 1.0; }

    void scaledSizes_data();
    void scaledSizes();
    void pngRoundTrip();
    void emptyBytes();
    void desktopFallsBackToHome();
};

void TestShellHelpers::scaledSizes_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("scaled");
    QTest::addColumn<int>("font");

    // The factor for 1366 against 1920, about 0.7115.
    const double small = 1366.0 / 1920.0;
    // The rows pin two rules. scaledPx truncates px x factor, so 14 gives 9.96 and then 9.
    // scaledFontPx rounds up and is raised to 12 when smaller, so 20 gives 14.23 and then 15, and
    // 1 gives 0 and 12.
    QTest::newRow("1366: 20") << small << 20 << 14 << 15;
    QTest::newRow("1366: 30") << small << 30 << 21 << 22;
    QTest::newRow("1366: 14 raised to 12") << small << 14 << 9 << 12;
    QTest::newRow("1366: 18") << small << 18 << 12 << 13;
    QTest::newRow("1366: 1 truncated to 0") << small << 1 << 0 << 12;
    QTest::newRow("1.0: 10 raised to 12") << 1.0 << 10 << 10 << 12;
    QTest::newRow("1.0: 14") << 1.0 << 14 << 14 << 14;
    QTest::newRow("1.0: 0") << 1.0 << 0 << 0 << 12;
    QTest::newRow("0.75: 492") << 0.75 << 492 << 369 << 369;
    QTest::newRow("1.5: 15 rounded up") << 1.5 << 15 << 22 << 23;
}

void TestShellHelpers::scaledSizes()
{
    QFETCH(double, factor);
    QFETCH(int, px);
    // Set before both calls; cleanup restores 1.0.
    uiScaleFactor = factor;
    QTEST(scaledPx(px), "scaled");
    QTEST(scaledFontPx(px), "font");
}

void TestShellHelpers::pngRoundTrip()
{
    // ARGB32 with one half-transparent pixel makes the round trip check alpha as well as colour.
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixelColor(3, 2, QColor(10, 200, 30));
    image.setPixelColor(6, 4, QColor(255, 0, 0, 128));

    const QByteArray bytes = imageToPngBytes(image);
    // The bytes must begin with the PNG file signature.
    QVERIFY(bytes.startsWith("\x89PNG"));
    // Converted back to ARGB32 so it is compared pixel for pixel in the same format as the source.
    const QImage back = imageFromBytes(bytes).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(back, image);

    // This path goes through both pixmap helpers and is checked against the same source image.
    const QPixmap pixmap = pixmapFromBytes(pixmapToPngBytes(QPixmap::fromImage(image)));
    QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_ARGB32), image);
}

void TestShellHelpers::emptyBytes()
{
    // Empty or non-image bytes decode to null pictures, and null pictures encode to empty bytes.
    QVERIFY(pixmapFromBytes(QByteArray()).isNull());
    QVERIFY(imageFromBytes(QByteArray("no picture")).isNull());
    QVERIFY(pixmapToPngBytes(QPixmap()).isEmpty());
    QVERIFY(imageToPngBytes(QImage()).isEmpty());
}

void TestShellHelpers::desktopFallsBackToHome()
{
    QTemporaryDir home;
    // Both variables are saved and then pointed into a temporary home, so the lookup sees only
    // folders this test creates.
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());

    // With no Desktop folder the home path comes back. Once the folder exists, the folder itself
    // comes back.
    const QString withoutDesktop = desktopLocation();
    QDir(home.path()).mkdir("Desktop");
    const QString withDesktop = desktopLocation();

    // The environment is restored before the comparisons, because a failing QCOMPARE returns early
    // and would otherwise leave it changed. A config variable that was unset before is unset again
    // rather than set to empty.
    qputenv("HOME", oldHome);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
    QCOMPARE(withoutDesktop, home.path());
    QCOMPARE(withDesktop, home.path() + "/Desktop");
}

QTEST_MAIN(TestShellHelpers)
#include "tst_shellhelpers.moc"
