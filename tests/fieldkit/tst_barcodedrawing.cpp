/*
 * Pixel tests of ZintWrapper's sizing and drawing: columns, naturalSize, fitToSize, module width
 * and bar height, set across several symbologies. render paints the symbol at its natural size
 * onto a white image, and dark, rowBits and leftmostDark read the result back. Sampling module
 * centres recovers the bar pattern, and counting dark pixels outside a box checks that drawing
 * stays within the reported size. initTestCase installs font substitutions before any test
 * measures text.
 */
#include "TestFonts.h"
#include "ZintWrapper.h"

#include <QPainter>
#include <QtTest>

// Measuring, fitting and drawing of symbols, checked on rendered pixels.
class TestBarcodeDrawing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::installFontSubstitutions(); }
    void code128Modules();
    void ean13GuardsAndQuietZone();
    void noSeamsBetweenModules();
    void qrFittedIntoWideRectangle();
    void qrFinderPatterns();
    void linearTextWiderThanBars();
    void linearBarsWiderThanText();
    void staleOffsetDoesNotShiftMatrix();
    void lowHeightGivesOneModuleBars();
    void eanFormLengthError();
    void zintErrorIsDrawn();
    void symbologyWithoutGroup();
    void stayInsideNaturalSize_data();
    void stayInsideNaturalSize();

private:
    static QImage render(ZintWrapper &w, const QSize &size, const QPointF &at = QPointF());
    static bool dark(const QImage &img, double x, double y);
    static QString rowBits(const QImage &img, double x0, double m, int count, double y);
    static int leftmostDark(const QImage &img, int y);
};

// The target rectangle is exactly naturalSize at `at`, so ink found outside it was drawn beyond
// the size the wrapper reports.
QImage TestBarcodeDrawing::render(ZintWrapper &w, const QSize &size, const QPointF &at)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const QSizeF natural = w.naturalSize();
    w.render(&p, QRectF(at, natural));
    return img;
}

// A pixel is dark when its gray level is below 128. Coordinates are truncated to int, so callers
// pass module centres.
bool TestBarcodeDrawing::dark(const QImage &img, double x, double y)
{
    return qGray(img.pixel(int(x), int(y))) < 128;
}

// Samples count modules of width m from x0, each at its centre (c + 0.5) * m, giving '1' for dark.
// With x0 20 and m 2, module 0 is read at x 21.
QString TestBarcodeDrawing::rowBits(const QImage &img, double x0, double m, int count, double y)
{
    QString bits;
    for (int c = 0; c < count; ++c)
        bits += dark(img, x0 + (c + 0.5) * m, y) ? '1' : '0';
    return bits;
}

// Returns -1 when the row holds no dark pixel.
int TestBarcodeDrawing::leftmostDark(const QImage &img, int y)
{
    for (int x = 0; x < img.width(); ++x) {
        if (qGray(img.pixel(x, y)) < 128)
            return x;
    }
    return -1;
}

// With text off and modules 3 pixels wide, the natural size is columns * 3 by the bar height. Row
// 20 therefore crosses every module.
void TestBarcodeDrawing::code128Modules()
{
    ZintWrapper w;
    w.setData("Barcode");
    w.setShowText(false);
    w.setModuleWidth(3);
    w.setBarHeight(40);
    const int W = w.columns();
    const QImage img = render(w, QSize(W * 3, 40));
    const QString bits = rowBits(img, 0, 3, W, 20);
    QVERIFY2(bits.startsWith("11010010000"), qPrintable(bits)); // start code B
    QVERIFY2(bits.endsWith("1100011101011"), qPrintable(bits)); // stop pattern
    QCOMPARE(w.naturalSize(), QSizeF(W * 3, 40));
}

// Twelve digits give 95 columns, and the natural width of 115 modules adds 10 on each side; at 2
// pixels per module the bars start at x 20. The left guard, the centre guard at modules 45..49 and
// the right guard are read back from row 30.
void TestBarcodeDrawing::ean13GuardsAndQuietZone()
{
    ZintWrapper w;
    w.setSymbology(13);
    w.setData("400638133393");
    w.setModuleWidth(2);
    w.setBarHeight(60);
    QCOMPARE(w.columns(), 95);
    QCOMPARE(w.naturalSize().width(), 115 * 2.0);

    const QImage withText = render(w, QSize(230, 100));
    const QString bits = rowBits(withText, 20, 2, 95, 30);
    QCOMPARE(bits.left(3), QStringLiteral("101"));
    QCOMPARE(bits.mid(45, 5), QStringLiteral("01010"));
    QCOMPARE(bits.right(3), QStringLiteral("101"));
    // The first digit stands in the left quiet zone, below the bars.
    bool digitInQuietZone = false;
    for (int x = 0; x < 20; ++x)
        for (int y = 62; y < 95; ++y)
            digitInQuietZone |= dark(withText, x, y);
    QVERIFY(digitInQuietZone);
    // No quiet-zone mark right of the symbol unless asked for.
    for (int x = 212; x < 230; ++x)
        for (int y = 0; y < 100; ++y)
            QVERIFY(!dark(withText, x, y));

    // Without text the height is 70, which is the bar height 60 plus the extension of the guard
    // bars. Guard bars stay dark at y 65 and end before 71, while data bars end before 65.
    w.setShowText(false);
    QCOMPARE(w.naturalSize().height(), 70.0);
    const QImage bars = render(w, QSize(230, 80));
    QVERIFY(dark(bars, 20 + 1, 65));  // guard column 0 reaches below
    QVERIFY(!dark(bars, 20 + 1, 71)); // ... by exactly G
    // The first dark module after the leading guard's three modules belongs to a data bar; 20 +
    // column * 2 + 1 is its centre.
    const int dataColumn = bits.indexOf('1', 3);
    QVERIFY(dark(bars, 20 + dataColumn * 2 + 1, 55));
    QVERIFY(!dark(bars, 20 + dataColumn * 2 + 1, 65));
}

void TestBarcodeDrawing::noSeamsBetweenModules()
{
    // Antialiased, at a fractional module width: a bar several modules wide
    // must stay solid where its modules meet.
    ZintWrapper w;
    w.setData("Barcode");
    w.setShowText(false);
    const double m = 2.3;
    w.setModuleWidth(m);
    w.setBarHeight(20);
    const int W = w.columns();
    // Four extra pixels leave room for the 0.4 offset below.
    QImage img(int(W * m) + 4, 24, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The 0.4 offset places module boundaries between pixel columns, where antialiasing would
    // blend any gap.
    w.render(&p, QRectF(0.4, 0, W * m, 20));
    p.end();
    int joints = 0;
    for (int c = 1; c < W; ++c) {
        // When both modules meeting at a boundary are set in row 0, the pixel at that boundary
        // must be pure black (gray 0).
        if (w.moduleIsSet(0, c - 1) && w.moduleIsSet(0, c)) {
            QCOMPARE(qGray(img.pixel(int(0.4 + c * m), 10)), 0);
            ++joints;
        }
    }
    // Ensures enough joints were actually checked for the test to mean something.
    QVERIFY(joints > 10);
}

// Symbology 58 gives 21 columns for this data. Fitting into 100x60 sets the module to 100/21 and
// makes the natural size 100x100, which is taller than the 60 asked for. A negative size leaves
// the module width unchanged.
void TestBarcodeDrawing::qrFittedIntoWideRectangle()
{
    ZintWrapper w;
    w.setSymbology(58);
    w.setData("Barcode");
    QCOMPARE(w.columns(), 21);
    w.fitToSize(100, 60);
    QCOMPARE(w.moduleWidth(), 100.0 / 21);
    QCOMPARE(w.naturalSize(), QSizeF(100, 100));
    w.fitToSize(-100, -60);
    QCOMPARE(w.moduleWidth(), 100.0 / 21);
}

// 105 / 21 gives 5-pixel modules. finderAt checks a 7x7 pattern at (row0, col0): its outer ring
// and 3x3 core must be dark, the ring between them light, and the one-module border at -1 and 7
// light too. Cells outside the 21x21 grid are skipped. The pattern must appear at three corners
// but not at the bottom-right one.
void TestBarcodeDrawing::qrFinderPatterns()
{
    ZintWrapper w;
    w.setSymbology(58);
    w.setData("Barcode");
    w.fitToSize(105, 105);
    const QImage img = render(w, QSize(105, 105));
    const double m = 5;
    auto finderAt = [&](int row0, int col0) {
        for (int r = -1; r <= 7; ++r) {
            for (int c = -1; c <= 7; ++c) {
                const int rr = row0 + r, cc = col0 + c;
                if (rr < 0 || cc < 0 || rr >= 21 || cc >= 21)
                    continue;
                const bool ring = r == 0 || r == 6 || c == 0 || c == 6;
                const bool core = r >= 2 && r <= 4 && c >= 2 && c <= 4;
                const bool inside = r >= 0 && r <= 6 && c >= 0 && c <= 6;
                if (dark(img, (cc + 0.5) * m, (rr + 0.5) * m) != (inside && (ring || core)))
                    return false;
            }
        }
        return true;
    };
    QVERIFY(finderAt(0, 0));
    QVERIFY(finderAt(0, 14));
    QVERIFY(finderAt(14, 0));
    QVERIFY(!finderAt(14, 14));
}

// At 0.3 pixels per module the text is wider than the bars, so the natural width is the text
// width. The bars are centred over it and start at (tw - bars) / 2, truncated.
void TestBarcodeDrawing::linearTextWiderThanBars()
{
    ZintWrapper w;
    w.setData("Barcode");
    w.setModuleWidth(0.3);
    w.setBarHeight(30);
    const double bars = 0.3 * w.columns();
    const double tw = QFontMetricsF(w.textFont()).horizontalAdvance("Barcode");
    QVERIFY(tw > bars);
    QCOMPARE(w.naturalSize().width(), tw);
    const QImage img = render(w, QSize(200, 60));
    QCOMPARE(leftmostDark(img, 10), int((tw - bars) / 2));
}

// When the bars are wider than the text, they start at x 0. The ink below the 30-pixel bars, in
// rows 31..49, must be centred within 3 pixels of the bars' middle.
void TestBarcodeDrawing::linearBarsWiderThanText()
{
    ZintWrapper w;
    w.setData("Barcode");
    w.setModuleWidth(3);
    w.setBarHeight(30);
    const double bars = 3.0 * w.columns();
    const QImage img = render(w, QSize(400, 60));
    QCOMPARE(leftmostDark(img, 10), 0);
    // The text is centred under the bars.
    int left = -1, right = -1;
    for (int x = 0; x < img.width(); ++x) {
        for (int y = 31; y < 50; ++y) {
            if (dark(img, x, y)) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
    }
    QVERIFY(left > 0);
    QVERIFY(qAbs((left + right) / 2.0 - bars / 2) < 3);
}

void TestBarcodeDrawing::staleOffsetDoesNotShiftMatrix()
{
    ZintWrapper w;
    w.setData("Barcode");
    w.setModuleWidth(0.3);
    w.setBarHeight(30);
    render(w, QSize(200, 60)); // leaves a non-zero offset behind
    // Switching to symbology 58 and fitting after a linear render must draw from x 0. Twenty-one
    // modules of 5 pixels end at x 104, the right edge of the top-right finder.
    w.setSymbology(58);
    w.fitToSize(105, 105);
    const QImage img = render(w, QSize(200, 200));
    QCOMPARE(leftmostDark(img, 2), 0);
    QVERIFY(dark(img, 104, 2)); // finder pattern's right edge, unshifted
    QVERIFY(!dark(img, 106, 2));
}

void TestBarcodeDrawing::lowHeightGivesOneModuleBars()
{
    ZintWrapper w;
    w.setData("Barcode");
    // At a height of 5 with text shown, the bars shrink to one module tall, 2.0. At a height of 50
    // they get what is left after the font height. With text off they fill the whole 5.
    w.fitToSize(224, 5);
    QCOMPARE(w.moduleWidth(), 2.0);
    QCOMPARE(w.barHeight(), 2.0);
    const double fh = QFontMetricsF(w.textFont()).height();
    w.fitToSize(224, 50);
    QCOMPARE(w.barHeight(), 50 - fh);
    w.setShowText(false);
    w.fitToSize(224, 5);
    QCOMPARE(w.barHeight(), 5.0);
}

void TestBarcodeDrawing::eanFormLengthError()
{
    ZintWrapper w;
    w.setSymbology(13);
    // The twelve digits still encode in EAN mode 2, but the natural size becomes that of the error
    // message set in a 12-point font. Drawn at (10, 10), the ink stays right of x 10 and nothing
    // appears below the message's height.
    w.setEanMode(2);
    w.setData("123456789012");
    QVERIFY(w.encode());
    QFont arial("Arial");
    arial.setPointSize(12);
    const QFontMetricsF fm(arial);
    const QString message = "error: Invalid Length Input!";
    QCOMPARE(w.naturalSize(), QSizeF(fm.horizontalAdvance(message), fm.height()));
    w.setModuleWidth(2);
    w.setBarHeight(40);
    const QImage img = render(w, QSize(400, 100), QPointF(10, 10));
    QVERIFY(leftmostDark(img, 10 + int(fm.height() / 2)) >= 10);
    for (int y = 12 + int(fm.height()); y < 100; ++y)
        QCOMPARE(leftmostDark(img, y), -1);
}

void TestBarcodeDrawing::zintErrorIsDrawn()
{
    ZintWrapper w;
    w.setSymbology(13);
    // Letters give an error whose drawn message has a real size. The test requires fitToSize to
    // leave the module width and bar height that were set, and the render to leave some ink.
    w.setData("ABC");
    const QSizeF size = w.naturalSize();
    QVERIFY(size.width() > 10);
    QVERIFY(size.height() > 5);
    w.setModuleWidth(2);
    w.setBarHeight(7);
    w.fitToSize(300, 300); // keeps m and H
    QCOMPARE(w.moduleWidth(), 2.0);
    QCOMPARE(w.barHeight(), 7.0);
    const QImage img = render(w, QSize(int(size.width()) + 2, int(size.height()) + 2));
    bool ink = false;
    for (int y = 0; y < img.height(); ++y)
        ink |= leftmostDark(img, y) >= 0;
    QVERIFY(ink);
}

void TestBarcodeDrawing::symbologyWithoutGroup()
{
    ZintWrapper w;
    w.setSymbology(1); // Code 11: encoded, never drawn
    w.setData("123");
    w.setModuleWidth(2);
    w.fitToSize(100, 50);
    // Module width, bar height and natural size all read 0 after fitting, even though a module
    // width of 2 was set. Render then only fills the given 20x20 rectangle with the back brush:
    // (10,10) is red and (30,30) stays white.
    QCOMPARE(w.moduleWidth(), 0.0);
    QCOMPARE(w.barHeight(), 0.0);
    QCOMPARE(w.naturalSize(), QSizeF(0, 0));
    w.setBackBrush(QBrush(Qt::red));
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    w.render(&p, QRectF(0, 0, 20, 20));
    p.end();
    QCOMPARE(QColor(img.pixel(10, 10)), QColor(Qt::red));
    QCOMPARE(QColor(img.pixel(30, 30)), QColor(Qt::white));
}

// primary is set only for the composite rows and is empty elsewhere; eanMode is 2 only for the
// 7-digit row.
void TestBarcodeDrawing::stayInsideNaturalSize_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<int>("eanMode");
    QTest::addColumn<QByteArray>("primary");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("Code 39") << 8 << 3 << QByteArray() << QByteArray("AB-12");
    QTest::newRow("EAN-8") << 13 << 2 << QByteArray() << QByteArray("1234567");
    QTest::newRow("UPC-A") << 34 << 3 << QByteArray() << QByteArray("01234567890");
    QTest::newRow("UPC-E") << 37 << 3 << QByteArray() << QByteArray("0123456");
    QTest::newRow("PDF417") << 55 << 3 << QByteArray() << QByteArray("Slipwright");
    QTest::newRow("Data Matrix") << 71 << 3 << QByteArray() << QByteArray("Slipwright");
    QTest::newRow("DataBar Stacked") << 79 << 3 << QByteArray() << QByteArray("1234567890123");
    QTest::newRow("DataBar Stacked Omni") << 80 << 3 << QByteArray() << QByteArray("1234567890123");
    QTest::newRow("EAN composite")
        << 130 << 3 << QByteArray("331234567890") << QByteArray("[99]1234-abcd");
    QTest::newRow("GS1-128 composite")
        << 131 << 3 << QByteArray("[01]12345678901231") << QByteArray("[99]1234-abcd");
    QTest::newRow("UPC-A composite")
        << 135 << 3 << QByteArray("01234567890") << QByteArray("[99]1234-abcd");
    QTest::newRow("DataBar Stacked composite")
        << 137 << 3 << QByteArray("1234567890123") << QByteArray("[99]1234-abcd");
}

// Each group draws ink, and only inside the size it reports.
void TestBarcodeDrawing::stayInsideNaturalSize()
{
    QFETCH(int, symbology);
    QFETCH(int, eanMode);
    QFETCH(QByteArray, primary);
    QFETCH(QByteArray, data);
    ZintWrapper w;
    w.setSymbology(symbology);
    w.setEanMode(eanMode);
    w.setPrimaryData(primary);
    w.setData(data);
    QVERIFY(w.encode());
    w.fitToSize(300, 150);
    const QSizeF natural = w.naturalSize();
    QVERIFY(natural.width() > 0 && natural.height() > 0);
    const QImage img = render(w, QSize(800, 600), QPointF(20, 20));
    int inside = 0, outside = 0;
    // The box is the natural size drawn at (20, 20), grown by one pixel on every side for edge
    // blending.
    const QRectF box(QPointF(19, 19), natural + QSizeF(2, 2));
    // Every second pixel in each direction is sampled, which keeps the scan of the 800x600 image
    // short.
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (dark(img, x, y))
                ++(box.contains(x, y) ? inside : outside);
    QVERIFY(inside > 0);
    QCOMPARE(outside, 0);
}

QTEST_MAIN(TestBarcodeDrawing)
#include "tst_barcodedrawing.moc"
