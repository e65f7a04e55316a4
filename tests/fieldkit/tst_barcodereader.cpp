#include "TestFonts.h"
#include "ZintWrapper.h"

#include <QPainter>
#include <QtTest>

#include <zbar.h>

using namespace zbar;

// Rendered symbols read back by an independent decoder: wrong module
// placement, quiet zones, guard bars or scaling make them unreadable.
class TestBarcodeReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::installFontSubstitutions(); }
    void decodesRenderedSymbol_data();
    void decodesRenderedSymbol();

private:
    static QStringList decode(const QImage &image);
};

QStringList TestBarcodeReader::decode(const QImage &image)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    QByteArray pixels;
    for (int y = 0; y < gray.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(gray.constScanLine(y)), gray.width());

    zbar_image_scanner_t *scanner = zbar_image_scanner_create();
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    zbar_image_t *zimage = zbar_image_create();
    zbar_image_set_format(zimage, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(zimage, unsigned(gray.width()), unsigned(gray.height()));
    zbar_image_set_data(zimage, pixels.constData(), unsigned(pixels.size()), nullptr);
    zbar_scan_image(scanner, zimage);
    QStringList found;
    for (const zbar_symbol_t *s = zbar_image_first_symbol(zimage); s; s = zbar_symbol_next(s))
        found << QString::fromUtf8(zbar_symbol_get_data(s), int(zbar_symbol_get_data_length(s)));
    zbar_image_destroy(zimage);
    zbar_image_scanner_destroy(scanner);
    return found;
}

void TestBarcodeReader::decodesRenderedSymbol_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<int>("eanMode");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QSizeF>("size");

    QTest::newRow("QR") << 58 << 3 << "Slipwright 2024"
                        << "Slipwright 2024" << QSizeF(400, 400);
    QTest::newRow("QR Chinese") << 58 << 3 << "中国工商银行 进账单 ¥1234.56"
                                << "中国工商银行 进账单 ¥1234.56" << QSizeF(500, 500);
    QTest::newRow("Code 128") << 20 << 3 << "Slip-0042"
                              << "Slip-0042" << QSizeF(900, 200);
    QTest::newRow("Code 39") << 8 << 3 << "SLIP 42"
                             << "SLIP 42" << QSizeF(1200, 200);
    QTest::newRow("EAN-13") << 13 << 3 << "400638133393"
                            << "4006381333931" << QSizeF(600, 250);
    QTest::newRow("EAN-8") << 13 << 2 << "9638507"
                           << "96385074" << QSizeF(450, 250);
}

void TestBarcodeReader::decodesRenderedSymbol()
{
    QFETCH(int, symbology);
    QFETCH(int, eanMode);
    QFETCH(QString, content);
    QFETCH(QString, expected);
    QFETCH(QSizeF, size);

    ZintWrapper w;
    w.setSymbology(symbology);
    w.setEanMode(eanMode);
    w.setData(content.toUtf8());
    QFont font = w.textFont();
    font.setPixelSize(40);
    w.setTextFont(font);
    w.fitToSize(size.width(), size.height());
    const QSizeF natural = w.naturalSize();

    // The paper around the symbol is white; leave a margin of it.
    QImage img((natural + QSizeF(160, 160)).toSize(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    w.render(&p, QRectF(QPointF(80, 80), natural));
    p.end();
    QCOMPARE(decode(img), QStringList{expected});
}

QTEST_MAIN(TestBarcodeReader)
#include "tst_barcodereader.moc"
