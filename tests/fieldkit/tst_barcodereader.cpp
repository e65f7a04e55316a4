#include "BarcodeDecoder.h"
#include "ControlObjBarcode.h"
#include "TestFonts.h"

#include <QPainter>
#include <QtTest>

// Rendered symbols read back by an independent decoder: wrong module
// placement, quiet zones, guard bars or scaling make them unreadable.
class TestBarcodeReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::installFontSubstitutions(); }
    void decodesRenderedSymbol_data();
    void decodesRenderedSymbol();
};

void TestBarcodeReader::decodesRenderedSymbol_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QSizeF>("sizeMm");

    QTest::newRow("QR") << 58 << "Slipwright 2024"
                        << "Slipwright 2024" << QSizeF(20, 20);
    QTest::newRow("QR Chinese") << 58 << "中国工商银行 进账单 ¥1234.56"
                                << "中国工商银行 进账单 ¥1234.56" << QSizeF(25, 25);
    QTest::newRow("Code 128") << 20 << "Slip-0042"
                              << "Slip-0042" << QSizeF(50, 15);
    QTest::newRow("Code 39") << 8 << "SLIP 42"
                             << "SLIP 42" << QSizeF(60, 15);
    QTest::newRow("EAN-13") << -2 << "400638133393"
                            << "4006381333931" << QSizeF(38, 22);
    QTest::newRow("EAN-8") << -1 << "9638507"
                           << "96385074" << QSizeF(28, 20);
}

// The object is printed the way a page is: in print mode, with the painter
// scaled from scene units (96 per inch) to a 600 dpi device.
void TestBarcodeReader::decodesRenderedSymbol()
{
    QFETCH(int, symbology);
    QFETCH(QString, content);
    QFETCH(QString, expected);
    QFETCH(QSizeF, sizeMm);

    const double sceneUnitsPerMm = 96 / 25.4;
    const double deviceScale = 600.0 / 96;
    const QPointF margin(40, 40); // white paper around the symbol
    ControlObjBarcode obj;
    obj.setSymbology(symbology);
    obj.setContentData(content);
    obj.setPhyRect(QRectF(QPointF(10, 10), sizeMm));
    obj.setBoundingRect(QRectF(margin, sizeMm * sceneUnitsPerMm));
    obj.syncReadableTextPixSz();
    obj.setPaintMode(PAINT_PRINT);

    const QSizeF scene = obj.boundingRect().size() + QSizeF(2 * margin.x(), 2 * margin.y());
    QImage img((scene * deviceScale).toSize(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(deviceScale, deviceScale);
    obj.paint(&p, nullptr);
    p.end();
    QCOMPARE(BarcodeDecoder::decode(img), QStringList{expected});
}

QTEST_MAIN(TestBarcodeReader)
#include "tst_barcodereader.moc"
